#pragma once

#include "allies/EscortTiming.h"
#include "allies/VolleyPattern.h"

#include <functional>

class PlayableBase;
class TomArmObject;

// A heavy escort's cycle: ready until tapped, then one volley by its pattern, then a cooldown
// of delayBetweenClip shown by a countdown over its head, greyed, and ready again.
class HeavyVolley {
public:
    // Where an aim sweep's point sits across the screen: the right edge at mid-height, drawn
    // in towards the character by aimPullIn points for each point above or below it.
    static constexpr float aimPullIn = 2;
    static constexpr int cooldownBarZOrder = 6000;

    void setUp(TomArmObject& arm, int bulletsPerClip);
    void setMainBody(PlayableBase* body) { mainBody = body; }
    PlayableBase* getMainBody() const { return mainBody; }
    // Starts the volley unless one runs or the arm cools down; true when it started.
    bool activate(TomArmObject& arm, const VolleyPattern& pattern);
    // One step of the volley or of the cooldown; true on the step the volley ends.
    // `reEnable` is what the cooldown bar calls when its time is up.
    bool step(TomArmObject& arm, float dt, const EscortTiming& timing, const VolleyPattern& pattern,
              std::function<void()> reEnable);
    // Ready again: arm and body enabled.
    void reEnable(TomArmObject& arm);
    bool isActive() const { return active; }

private:
    // One step of each kind of sweep; false once the sweep is over.
    bool rotationStep(TomArmObject& arm, float dt, const EscortTiming& timing,
                      const VolleyPattern& pattern);
    bool aimStep(TomArmObject& arm, float dt, const EscortTiming& timing,
                 const VolleyPattern& pattern);
    void startCooldown(TomArmObject& arm, float seconds, std::function<void()> reEnable);

    bool active = false;
    float shotTimer = 0;
    int shotsLeft = 0;
    // The body carrying the arm; not owned.
    PlayableBase* mainBody = nullptr;
    bool sweepingBack = false;
    float aimY = 0;
    float aimDirection = 1;
    int passesDone = 0;
};
