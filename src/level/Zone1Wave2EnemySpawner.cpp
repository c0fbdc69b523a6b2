/*
 * Makes the autoreleased spawner and, in init, hands its entries to the base class.
 */
#include "level/Zone1Wave2EnemySpawner.h"

#include "engine/Ref.h"

Zone1Wave2EnemySpawner* Zone1Wave2EnemySpawner::create() {
    return engine::createAutoreleased<Zone1Wave2EnemySpawner>();
}

bool Zone1Wave2EnemySpawner::init() {
    return initWithScript(entries);
}
