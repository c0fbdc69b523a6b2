/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone4Wave2EnemySpawner.h"

#include "engine/Ref.h"

Zone4Wave2EnemySpawner* Zone4Wave2EnemySpawner::create() {
    return engine::createAutoreleased<Zone4Wave2EnemySpawner>();
}

bool Zone4Wave2EnemySpawner::init() {
    return initWithScript(entries);
}
