/*
 * Makes the autoreleased spawner, with init supplying the script that the base class steps
 * through.
 */
#include "level/Zone1Wave5EnemySpawner.h"

#include "engine/Ref.h"

Zone1Wave5EnemySpawner* Zone1Wave5EnemySpawner::create() {
    return engine::createAutoreleased<Zone1Wave5EnemySpawner>();
}

bool Zone1Wave5EnemySpawner::init() {
    return initWithScript(entries);
}
