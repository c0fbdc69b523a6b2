/*
 * Makes the autoreleased spawner; its init fails whenever the base set-up does.
 */
#include "level/Zone1Wave3EnemySpawner.h"

#include "engine/Ref.h"

Zone1Wave3EnemySpawner* Zone1Wave3EnemySpawner::create() {
    return engine::createAutoreleased<Zone1Wave3EnemySpawner>();
}

bool Zone1Wave3EnemySpawner::init() {
    return initWithScript(entries);
}
