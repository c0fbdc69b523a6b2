/*
 * Aims the cannon above the finger, limits its dip on every step, and then matches the back arm's
 * drawing to the resulting rotation.
 */
#include "allies/lumberjack/LumberjackArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

void LumberjackArm::facePosition(engine::Vec2 point) {
    // A point the arm does not turn to must not wind it further up on every step.
    if (!isInFront(point)) return;
    TomArmObject::facePosition(point);
    setRotation(getRotation() - aimLift);
}

void LumberjackArm::step(float dt) {
    TomArmObject::step(dt);
    // Positive rotation points down, so taking the smaller value limits the dip and leaves upward
    // aim alone.
    setRotation(std::min(getRotation(), lowestAim));
    showBackArm();
}

void LumberjackArm::showBackArm() {
    if (backArm == nullptr) return;
    // Up 35 .. level .. down 35, in steps of 5 degrees.
    static constexpr std::array<const char*, 15> frames = {
        "lumberjackBackArmUp35",   "lumberjackBackArmUp30",   "lumberjackBackArmUp25",
        "lumberjackBackArmUp20",   "lumberjackBackArmUp15",   "lumberjackBackArmUp10",
        "lumberjackBackArmUp5",    "lumberjackBackArm",       "lumberjackBackArmDown5",
        "lumberjackBackArmDown10", "lumberjackBackArmDown15", "lumberjackBackArmDown20",
        "lumberjackBackArmDown25", "lumberjackBackArmDown30", "lumberjackBackArmDown35"};
    float r = getRotation();
    // Fractions are dropped towards level: -23.7 becomes 23 / 5 = 4, shown is -4, and index -4 + 7
    // = 3 is the Up20 frame. The clamp at 35 keeps the index within 0 to 14.
    int steps = static_cast<int>(std::min(std::abs(r), static_cast<float>(backArmFrameLimit))) /
                backArmFrameStep;
    int shown = r < 0 ? -steps : steps;
    if (shown == backArmStep) return;
    backArmStep = shown;
    backArm->setSprite("sprite_support_heavy", frames[shown + backArmFrameLimit / backArmFrameStep],
                       1);
}

void LumberjackArm::doShoot() {
    if (Bullet* bullet = shootBullet()) bullet->setPenetrating(true);
}
