/*
 * Makes the autoreleased spawner; init binds its entries to the inherited one-pass playback.
 */
#include "level/Zone2Wave4EnemySpawner.h"

#include "engine/Ref.h"

Zone2Wave4EnemySpawner* Zone2Wave4EnemySpawner::create() {
    return engine::createAutoreleased<Zone2Wave4EnemySpawner>();
}

bool Zone2Wave4EnemySpawner::init() {
    return initWithScript(entries);
}
