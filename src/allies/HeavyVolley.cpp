/*
 * Runs a heavy escort's volley and the cooldown after it. The state lies in two flags: ready is
 * inactive with the arm enabled, a volley is active, and a cooldown is inactive with the arm
 * disabled. A tap reaches activate, then step drives the sweep until it ends and startCooldown
 * switches the flags. The shot timer is shared, pacing shots during the volley and counting time
 * during the cooldown.
 */
#include "allies/HeavyVolley.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "pickups/CooldownBar.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "state/GameState.h"

#include <cmath>

void HeavyVolley::setUp(TomArmObject& arm, int bulletsPerClip) {
    // The body stays unknown until the first tap, when HeavyEscortBody passes itself in just
    // before it calls activate.
    mainBody = nullptr;
    active = false;
    shotTimer = 0;
    shotsLeft = bulletsPerClip;
    arm.setRotation(0);
}

bool HeavyVolley::activate(TomArmObject& arm, const VolleyPattern& pattern) {
    // The hint has done its work once any heavy ally has been tapped.
    GameState::getInstance()->hasActivatedHeavyAlly = true;
    if (active || !arm.getEnabled()) return false;
    if (pattern.kind == VolleyPattern::ROTATION_SWEEP) {
        arm.setRotation(pattern.startRotation);
        // The last volley may have ended on its way back, so the flag has to be cleared or the new
        // sweep would start upwards.
        sweepingBack = false;
    } else {
        aimY = pattern.aimLow;
        aimDirection = 1;
        passesDone = 0;
    }
    active = true;
    return true;
}

bool HeavyVolley::rotationStep(TomArmObject& arm, float dt, const EscortTiming& timing,
                               const VolleyPattern& pattern) {
    float rotation = arm.getRotation();
    // The arm turns by a fixed amount per step, whatever dt is; only the shots follow time. With
    // the default pattern, 129 steps of 0.7 bring it from 45 to about -45.3, and the next step
    // ends the volley.
    if (!sweepingBack && rotation <= pattern.lowestRotation) {
        if (!pattern.sweepsBack) return false;
        sweepingBack = true;
    }
    if (sweepingBack && rotation >= pattern.returnRotation) return false;
    arm.setRotation(rotation + (sweepingBack ? pattern.rotationStep : -pattern.rotationStep));
    shotTimer += dt;
    if (shotTimer >= timing.delayBetweenShot) {
        arm.fireWeapon();
        shotTimer = 0;
    }
    return true;
}

bool HeavyVolley::aimStep(TomArmObject& arm, float dt, const EscortTiming& timing,
                          const VolleyPattern& pattern) {
    aimY += aimDirection * pattern.aimSpeed;
    if (aimY > pattern.aimHigh) {
        aimY = pattern.aimHigh;
        aimDirection = -1;
    } else if (aimY < pattern.aimLow) {
        aimY = pattern.aimLow;
        aimDirection = 1;
        // A pass is a full run up and back, counted only at the bottom. With aimLow 100, aimHigh
        // 200 and speed 30, the point is held at 200 on the fourth step and back at 100 on the
        // eighth, which completes one pass.
        ++passesDone;
    }
    if (passesDone >= pattern.passes) return false;
    shotTimer += dt;
    // A fast gun fires several rounds in one step.
    while (shotTimer >= timing.delayBetweenShot) {
        float fromMiddle = std::trunc(aimPullIn * (aimY - VisualConstants::gameHeight / 2));
        arm.facePosition({VisualConstants::gameWidth - std::abs(fromMiddle), aimY});
        arm.fireWeapon();
        // Subtracting keeps the remainder for the next step: from an empty timer, a dt of 0.12
        // with a delay of 0.05 fires twice and leaves 0.02. The loop relies on a delay above zero
        // to come to an end.
        shotTimer -= timing.delayBetweenShot;
    }
    return true;
}

bool HeavyVolley::step(TomArmObject& arm, float dt, const EscortTiming& timing,
                       const VolleyPattern& pattern, std::function<void()> reEnableFn) {
    if (active) {
        bool sweeping = pattern.kind == VolleyPattern::ROTATION_SWEEP
                            ? rotationStep(arm, dt, timing, pattern)
                            : aimStep(arm, dt, timing, pattern);
        // An arm disabled in mid-volley ends it as well, even if the sweep has further to go.
        if (sweeping || !arm.getEnabled()) return false;
        startCooldown(arm, timing.delayBetweenClip, std::move(reEnableFn));
        return true;
    }
    if (!arm.getEnabled()) {
        // The timer still holds what it gathered since the volley's last shot, so it usually
        // ends the cooldown a moment before the bar; after a powerup show, which the bar counts
        // through and this step does not, the bar ends it.
        shotTimer += dt;
        if (shotTimer >= timing.delayBetweenClip) {
            reEnable(arm);
            shotTimer = 0;
        }
    }
    return false;
}

void HeavyVolley::startCooldown(TomArmObject& arm, float seconds,
                                std::function<void()> reEnableFn) {
    // With no body or no bar, the cooldown still runs, and the timer in step alone ends it.
    if (mainBody != nullptr) {
        if (CooldownBar* bar = CooldownBar::create()) {
            bar->setTime(seconds);
            bar->setCallback(std::move(reEnableFn));
            mainBody->addChild(bar, cooldownBarZOrder);
            bar->postConstruct();
            engine::Size body = mainBody->getGameSprite()->getBoundingBox().size;
            engine::Size size = bar->getSize();
            // Centred over the character's head.
            bar->setPosition(body.width / 2 - size.width / 2, body.height + size.height / 2);
            bar->start();
        }
    }
    active = false;
    arm.setRotation(0);
    // The disabled arm is what marks the cooldown: step counts time while it lasts and activate
    // refuses taps.
    arm.setEnabled(false);
    if (mainBody != nullptr) mainBody->setEnabled(false);
}

void HeavyVolley::reEnable(TomArmObject& arm) {
    arm.setEnabled(true);
    if (mainBody != nullptr) mainBody->setEnabled(true);
}
