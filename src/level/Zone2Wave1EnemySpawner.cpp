/*
 * Makes the autoreleased spawner; init gives the base class its entries to play in order.
 */
#include "level/Zone2Wave1EnemySpawner.h"

#include "engine/Ref.h"

Zone2Wave1EnemySpawner* Zone2Wave1EnemySpawner::create() {
    return engine::createAutoreleased<Zone2Wave1EnemySpawner>();
}

bool Zone2Wave1EnemySpawner::init() {
    return initWithScript(entries);
}
