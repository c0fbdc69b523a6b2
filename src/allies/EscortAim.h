#pragma once

#include "framework/VisualConstants.h"

#include "engine/Geometry.h"

class Enemy;
class TomArmObject;

// How escorts pick and aim at a cat: the nearest living one to the right of the arm, once it
// is on the play area, aimed at a point beyond it, with big turns made gradually.
class EscortAim {
public:
    // Cats closer than this to the right of the arm are passed over.
    static constexpr float minTargetDistance = 30;
    // Cats still coming on at the right edge are not fired at yet.
    static constexpr float rightmostTargetX = VisualConstants::gameWidth - 20;
    static constexpr float highestTargetY = VisualConstants::gameHeight;
    // The aim point lies this far below the cat, taken in the cat's own space.
    static constexpr float aimPointDrop = 30;
    // An escort's arm is held within these rotations.
    static constexpr float lowestRotation = -60;
    static constexpr float highestRotation = 50;
    // A turn of at least turnLimitSteps tenths of it is taken a tenth at a time, holding fire.
    static constexpr float turnFraction = 10;
    static constexpr int turnLimitSteps = 2;

    // The living cat with the smallest x among those more than minTargetDistance to the right
    // of the arm's offset in its character (not its place on screen); null if none.
    static Enemy* chooseTarget(const TomArmObject& arm);
    static bool inRange(const Enemy& target);
    // A point given in the target's own space, taken to the screen through the target's
    // transform.
    static engine::Vec2 throughTarget(const Enemy& target, engine::Vec2 point);
    // Where an escort aims at `target`: its position less aimPointDrop, through the target.
    static engine::Vec2 aimPoint(const Enemy& target);
    // Faces the point within the escort's limits; a big turn is only begun, and then the arm
    // is not ready to fire (false).
    static bool turnTowards(TomArmObject& arm, engine::Vec2 point);
};
