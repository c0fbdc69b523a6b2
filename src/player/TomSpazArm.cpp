/*
 * Fires the shared fan, pellets at -15 to 10 degrees from the arm.
 */
#include "player/TomSpazArm.h"

TomSpazArm* TomSpazArm::create() {
    return engine::createAutoreleased<TomSpazArm>();
}

void TomSpazArm::doShoot() {
    shootPellets();
}
