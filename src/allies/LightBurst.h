#pragma once

#include "allies/EscortTiming.h"

class Enemy;
class TomArmObject;

// A light escort's fire: short bursts at the nearest cat in range, one shot each
// delayBetweenShot, the next burst delayBetweenClip after the last shot of the one before.
class LightBurst {
public:
    static constexpr int NO_SHOT = 0;
    static constexpr int SHOT = 1;
    // The first shot of a burst, on which the escort may call out.
    static constexpr int FIRST_SHOT = 2;

    void reset(int bulletsPerClip);
    // One step: aims `arm` and fires it through fireWeapon when the burst allows.
    int step(TomArmObject& arm, float dt, const EscortTiming& timing);
    // Counts the time towards the next shot without aiming or firing.
    void wait(float dt) { shotTimer += dt; }
    // Whether the burst rule lets a shot go now; starts a new burst when one is due.
    bool shotDue(const EscortTiming& timing);
    // Books a shot taken; FIRST_SHOT on the first of its burst.
    int shotTaken();

private:
    float shotTimer = 0;
    int shotsLeft = 0;
    bool burstStarted = false;
};
