/*
 * Makes the autoreleased spawner and, through init, starts its script at the first entry.
 */
#include "level/Zone2Wave2EnemySpawner.h"

#include "engine/Ref.h"

Zone2Wave2EnemySpawner* Zone2Wave2EnemySpawner::create() {
    return engine::createAutoreleased<Zone2Wave2EnemySpawner>();
}

bool Zone2Wave2EnemySpawner::init() {
    return initWithScript(entries);
}
