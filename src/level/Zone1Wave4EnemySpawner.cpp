/*
 * Makes the autoreleased spawner and points the inherited script cursor at its entries.
 */
#include "level/Zone1Wave4EnemySpawner.h"

#include "engine/Ref.h"

Zone1Wave4EnemySpawner* Zone1Wave4EnemySpawner::create() {
    return engine::createAutoreleased<Zone1Wave4EnemySpawner>();
}

bool Zone1Wave4EnemySpawner::init() {
    return initWithScript(entries);
}
