/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone3Wave2EnemySpawner.h"

#include "engine/Ref.h"

Zone3Wave2EnemySpawner* Zone3Wave2EnemySpawner::create() {
    return engine::createAutoreleased<Zone3Wave2EnemySpawner>();
}

bool Zone3Wave2EnemySpawner::init() {
    return initWithScript(entries);
}
