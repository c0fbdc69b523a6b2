/*
 * Turns one fire call into two cleavers timed by the animation. fireWeapon shows the throw and
 * marks both hands as loaded, step releases each hand on its own frame, and animationEnd brings
 * back the resting hands once both are empty.
 */
#include "allies/mrsJohnson/MrsJohnsonArm.h"

#include "framework/GameSprite.h"
#include "player/BulletCleaver.h"

void MrsJohnsonArm::postConstruct() {
    TomArmObject::postConstruct();
    getGameSprite()->setFps(framesPerSecond);
    restPosition = getPosition();
}

void MrsJohnsonArm::fireWeapon() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(weapon.armSprite.sheet, "mrsJohnsonArmsFire", 8);
    sprite->setOrigin(weapon.armOrigin);
    sprite->setFrameIndex(0);
    // The lean is taken from the saved rest position, so a throw begun during another does not
    // lean twice.
    setPosition(restPosition - throwLean);
    showingThrow = true;
    throwLeft = true;
    throwRight = true;
    resetFrame = true;
}

bool MrsJohnsonArm::leftReleaseDue() const {
    return throwLeft && getGameSprite()->getFrameIndex() == leftReleaseFrame;
}

bool MrsJohnsonArm::rightReleaseDue() const {
    return throwRight && getGameSprite()->getFrameIndex() == rightReleaseFrame;
}

void MrsJohnsonArm::step(float dt) {
    TomArmObject::step(dt);
    if (resetFrame) {
        // This follows the base step, so the throw's first step ends on frame 0 whatever frame
        // that call left.
        getGameSprite()->setFrameIndex(0);
        resetFrame = false;
    }
    if (leftReleaseDue()) {
        throwCleaver(leftArmReleaseOffset);
        // A frame can last several steps; clearing the flag holds the hand to one cleaver.
        throwLeft = false;
    }
    if (rightReleaseDue()) {
        throwCleaver(rightArmReleaseOffset);
        throwRight = false;
    }
}

void MrsJohnsonArm::throwCleaver(engine::Vec2 from) {
    engine::Node* body = getParent();
    engine::Node* area = gameAreaNode();
    if (area == nullptr) return;
    BulletCleaver* cleaver = BulletCleaver::create();
    if (cleaver == nullptr) return;
    cleaver->setPosition(body->getPosition() + getPosition() + from);
    area->addChild(cleaver, characterZOrder());
    cleaver->postConstruct();
    cleaver->setTargetPosition(target);
}

void MrsJohnsonArm::animationEnd() {
    // The throw frames stay up while a cleaver is still due.
    if (isThrowing() || !showingThrow) return;
    showingThrow = false;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite(weapon.armSprite);
    sprite->setOrigin(weapon.armOrigin);
    setPosition(restPosition);
}

void MrsJohnsonArm::facePosition(engine::Vec2 point) {
    // A point that aimRotation turns down leaves the last target in place.
    if (aimRotation(point, aimAngle)) target = point;
}

void MrsJohnsonArm::doShoot() {
    throwCleaver({0, 0});
}
