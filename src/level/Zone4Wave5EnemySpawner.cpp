/*
 * Creates the spawner autoreleased; init passes its static entries to the scripted base.
 */
#include "level/Zone4Wave5EnemySpawner.h"

#include "engine/Ref.h"

Zone4Wave5EnemySpawner* Zone4Wave5EnemySpawner::create() {
    return engine::createAutoreleased<Zone4Wave5EnemySpawner>();
}

bool Zone4Wave5EnemySpawner::init() {
    return initWithScript(entries);
}
