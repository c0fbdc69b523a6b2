/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone3Wave4EnemySpawner.h"

#include "engine/Ref.h"

Zone3Wave4EnemySpawner* Zone3Wave4EnemySpawner::create() {
    return engine::createAutoreleased<Zone3Wave4EnemySpawner>();
}

bool Zone3Wave4EnemySpawner::init() {
    return initWithScript(entries);
}
