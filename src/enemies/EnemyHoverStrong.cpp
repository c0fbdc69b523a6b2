/*
 * Repeats the hover cat's attack by resetting its strike flags whenever the base class is about to
 * send it away.
 */
#include "enemies/EnemyHoverStrong.h"

void EnemyHoverStrong::postConstruct() {
    EnemyHover::postConstruct();
    // It holds its place longer after its first shot.
    leaveDelay = 1.0f;
}

void EnemyHoverStrong::step(float dt) {
    bool wasLeaving = damageDealt;
    EnemyHover::step(dt);
    // Only the step in which damageDealt turns true counts; clearing all three flags then allows a
    // new charge.
    if (!wasLeaving && damageDealt) {
        damageDealt = false;
        hasFired = false;
        attackStarted = false;
    }
}

void EnemyHoverStrong::setStats() {
    health = 200;
    walkSpeed = 0.5f;
    damage = 20;
    moneyValue = 20;
}
