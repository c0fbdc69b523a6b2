/*
 * Collects the area's enemies from its children of type Enemy.
 */
#include "enemies/Enemy.h"
#include "framework/GameArea.h"

std::vector<Enemy*> GameArea::getCurrentEnemies() { return childrenOfKind<Enemy>(); }
