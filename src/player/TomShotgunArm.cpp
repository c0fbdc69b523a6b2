/*
 * Swaps the inherited single projectile for the shared fan of pellets.
 */
#include "player/TomShotgunArm.h"

TomShotgunArm* TomShotgunArm::create() {
    return engine::createAutoreleased<TomShotgunArm>();
}

void TomShotgunArm::doShoot() {
    shootPellets();
}
