/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone4Wave3EnemySpawner.h"

#include "engine/Ref.h"

Zone4Wave3EnemySpawner* Zone4Wave3EnemySpawner::create() {
    return engine::createAutoreleased<Zone4Wave3EnemySpawner>();
}

bool Zone4Wave3EnemySpawner::init() {
    return initWithScript(entries);
}
