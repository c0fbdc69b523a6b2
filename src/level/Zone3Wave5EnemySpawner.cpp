/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone3Wave5EnemySpawner.h"

#include "engine/Ref.h"

Zone3Wave5EnemySpawner* Zone3Wave5EnemySpawner::create() {
    return engine::createAutoreleased<Zone3Wave5EnemySpawner>();
}

bool Zone3Wave5EnemySpawner::init() {
    return initWithScript(entries);
}
