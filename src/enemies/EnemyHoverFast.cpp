/*
 * Trades health for speed: 200 against 300, and 1.5 against 0.3.
 */
#include "enemies/EnemyHoverFast.h"

void EnemyHoverFast::setStats() {
    health = 200;
    walkSpeed = 1.5f;
    damage = 20;
    moneyValue = 20;
}
