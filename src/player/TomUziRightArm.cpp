/*
 * Ignores touches of its own, so its shots come from the left arm's doShoot calling fireWeapon
 * here.
 */
#include "player/TomUziRightArm.h"

TomUziRightArm* TomUziRightArm::create() {
    return engine::createAutoreleased<TomUziRightArm>();
}

bool TomUziRightArm::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    return false;
}

bool TomUziRightArm::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    return false;
}

bool TomUziRightArm::onGlobalTouchMove(engine::Touch*, engine::Event*) {
    return false;
}
