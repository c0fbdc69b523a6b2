/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone3Wave3EnemySpawner.h"

#include "engine/Ref.h"

Zone3Wave3EnemySpawner* Zone3Wave3EnemySpawner::create() {
    return engine::createAutoreleased<Zone3Wave3EnemySpawner>();
}

bool Zone3Wave3EnemySpawner::init() {
    return initWithScript(entries);
}
