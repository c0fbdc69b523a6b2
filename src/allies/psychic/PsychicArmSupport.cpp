#include "allies/psychic/PsychicArmSupport.h"

#include "allies/EscortAim.h"
#include "enemies/Enemy.h"

void PsychicArmSupport::step(float dt) {
    // Her charged orb takes the place of the other light escorts' burst, so the burst's step is
    // passed over.
    PsychicArm::step(dt); // NOLINT(bugprone-parent-virtual-call)
    if (state == STATE_NOTCHARGING) {
        chargeTimer += dt;
        if (chargeTimer >= getDelayBetweenShot()) {
            startCharging();
            chargeTimer = 0;
        }
    } else if (state == STATE_CHARGED) {
        Enemy* target = EscortAim::chooseTarget(*this);
        if (target == nullptr || !EscortAim::inRange(*target)) return;
        facePosition(EscortAim::aimPoint(*target));
        fireWeapon();
        // Every orb comes with its call.
        callOut();
    }
}
