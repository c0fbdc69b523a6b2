/*
 * Picks a target for an escort's arm and turns the arm towards it, keeping no state between calls.
 * LightBurst::step uses it in order: choose, check the range, find the aim point, turn, and fire
 * only if the turn reports ready.
 */
#include "allies/EscortAim.h"

#include "enemies/Enemy.h"
#include "framework/GameArea.h"
#include "player/TomArmObject.h"

#include <algorithm>
#include <cmath>

Enemy* EscortAim::chooseTarget(const TomArmObject& arm) {
    engine::Vec2 armAt = arm.getPosition();
    engine::Vec2 best{5 * VisualConstants::gameWidth, 5 * VisualConstants::gameHeight};
    Enemy* target = nullptr;
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return nullptr;
    // Straight over the area's children: a list of them would be built on every step.
    for (engine::Node* child : area->getChildren()) {
        auto* enemy = dynamic_cast<Enemy*>(child);
        if (enemy == nullptr) continue;
        engine::Vec2 d = enemy->getPosition() - armAt;
        float bestX = best.x - armAt.x;
        bool nearer = d.x < bestX || (d.x == bestX && d.y < best.y - armAt.y);
        // Only a cat passing all three tests becomes the new best, so a dead or too close one
        // can't hide a living one behind it.
        if (nearer && d.x > minTargetDistance && enemy->isAlive()) {
            best = enemy->getPosition();
            target = enemy;
        }
    }
    return target;
}

bool EscortAim::inRange(const Enemy& target) {
    engine::Vec2 p = target.getPosition();
    return p.x <= rightmostTargetX && p.y <= highestTargetY;
}

engine::Vec2 EscortAim::throughTarget(const Enemy& target, engine::Vec2 point) {
    return target.convertToWorldSpace(point);
}

engine::Vec2 EscortAim::aimPoint(const Enemy& target) {
    return throughTarget(target, target.getPosition() - engine::Vec2(0, aimPointDrop));
}

bool EscortAim::turnTowards(TomArmObject& arm, engine::Vec2 point) {
    float before = arm.getRotation();
    arm.facePosition(point);
    float wanted = std::clamp(arm.getRotation(), lowestRotation, highestRotation);
    float tenth = (wanted - before) / turnFraction;
    // Truncation puts the limit at 20 degrees. From 0 to a wanted 30 the tenth is 3, so the arm
    // moves to 3 and isn't ready; to a wanted 15 it is 1.5, cut to 1, so the arm goes straight
    // there.
    if (std::abs(std::trunc(tenth)) >= turnLimitSteps) {
        arm.setRotation(before + tenth);
        return false;
    }
    arm.setRotation(wanted);
    return true;
}
