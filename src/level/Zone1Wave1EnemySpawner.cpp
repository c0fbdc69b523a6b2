/*
 * Makes the autoreleased spawner, whose init plays the static entries table from its start.
 */
#include "level/Zone1Wave1EnemySpawner.h"

#include "engine/Ref.h"

Zone1Wave1EnemySpawner* Zone1Wave1EnemySpawner::create() {
    return engine::createAutoreleased<Zone1Wave1EnemySpawner>();
}

bool Zone1Wave1EnemySpawner::init() {
    return initWithScript(entries);
}
