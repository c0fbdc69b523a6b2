/*
 * Builds the arm for weapon record 0, with its firing inherited unchanged.
 */
#include "player/TomPistolArm.h"

TomPistolArm* TomPistolArm::create() {
    return engine::createAutoreleased<TomPistolArm>();
}
