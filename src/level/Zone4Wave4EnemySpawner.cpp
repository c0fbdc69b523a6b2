/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone4Wave4EnemySpawner.h"

#include "engine/Ref.h"

Zone4Wave4EnemySpawner* Zone4Wave4EnemySpawner::create() {
    return engine::createAutoreleased<Zone4Wave4EnemySpawner>();
}

bool Zone4Wave4EnemySpawner::init() {
    return initWithScript(entries);
}
