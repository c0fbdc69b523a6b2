/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone2Wave5EnemySpawner.h"

#include "engine/Ref.h"

Zone2Wave5EnemySpawner* Zone2Wave5EnemySpawner::create() {
    return engine::createAutoreleased<Zone2Wave5EnemySpawner>();
}

bool Zone2Wave5EnemySpawner::init() {
    return initWithScript(entries);
}
