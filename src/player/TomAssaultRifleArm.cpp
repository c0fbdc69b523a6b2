/*
 * Builds the arm for weapon record 3, with its firing inherited unchanged.
 */
#include "player/TomAssaultRifleArm.h"

TomAssaultRifleArm* TomAssaultRifleArm::create() {
    return engine::createAutoreleased<TomAssaultRifleArm>();
}
