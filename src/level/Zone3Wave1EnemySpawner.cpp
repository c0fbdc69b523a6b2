/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone3Wave1EnemySpawner.h"

#include "engine/Ref.h"

Zone3Wave1EnemySpawner* Zone3Wave1EnemySpawner::create() {
    return engine::createAutoreleased<Zone3Wave1EnemySpawner>();
}

bool Zone3Wave1EnemySpawner::init() {
    return initWithScript(entries);
}
