#include "allies/LightBurst.h"

#include "allies/EscortAim.h"
#include "enemies/Enemy.h"
#include "player/TomArmObject.h"

void LightBurst::reset(int bulletsPerClip) {
    shotsLeft = bulletsPerClip;
    shotTimer = 0;
    burstStarted = false;
}

bool LightBurst::shotDue(const EscortTiming& timing) {
    if (shotTimer >= timing.delayBetweenClip) {
        burstStarted = false;
        shotsLeft = timing.bulletsPerClip;
        // The new burst's first shot goes at once.
        shotTimer = timing.delayBetweenShot;
    }
    return shotTimer >= timing.delayBetweenShot && shotsLeft > 0;
}

int LightBurst::shotTaken() {
    --shotsLeft;
    shotTimer = 0;
    if (burstStarted) return SHOT;
    burstStarted = true;
    return FIRST_SHOT;
}

int LightBurst::step(TomArmObject& arm, float dt, const EscortTiming& timing) {
    wait(dt);
    Enemy* target = EscortAim::chooseTarget(arm);
    // Without a target the timer keeps growing, so a burst is ready when one comes in range.
    if (target == nullptr || !EscortAim::inRange(*target)) return NO_SHOT;
    if (!EscortAim::turnTowards(arm, EscortAim::aimPoint(*target))) return NO_SHOT;
    if (!shotDue(timing)) return NO_SHOT;
    arm.fireWeapon();
    return shotTaken();
}
