/*
 * Makes the autoreleased spawner, leaving init to pass on the entries and report failure.
 */
#include "level/Zone2Wave3EnemySpawner.h"

#include "engine/Ref.h"

Zone2Wave3EnemySpawner* Zone2Wave3EnemySpawner::create() {
    return engine::createAutoreleased<Zone2Wave3EnemySpawner>();
}

bool Zone2Wave3EnemySpawner::init() {
    return initWithScript(entries);
}
