/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone4Wave1EnemySpawner.h"

#include "engine/Ref.h"

Zone4Wave1EnemySpawner* Zone4Wave1EnemySpawner::create() {
    return engine::createAutoreleased<Zone4Wave1EnemySpawner>();
}

bool Zone4Wave1EnemySpawner::init() {
    return initWithScript(entries);
}
