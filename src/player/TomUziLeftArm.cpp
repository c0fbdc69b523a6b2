/*
 * Runs two pistols from one set of touches: this arm creates the right one beside itself, copies
 * its own turn and bob to it, and alternates shots between them.
 */
#include "player/TomUziLeftArm.h"

#include "framework/GameSprite.h"
#include "player/TomUziRightArm.h"

TomUziLeftArm* TomUziLeftArm::create() {
    return engine::createAutoreleased<TomUziLeftArm>();
}

void TomUziLeftArm::postConstruct() {
    TomArmObject::postConstruct();
    rightArmNext = false;
    engine::Node* character = getParent();
    // An existing right arm is kept, so a repeated call adds no second one.
    if (character == nullptr || rightArm != nullptr) return;
    rightArm = TomUziRightArm::create();
    if (rightArm == nullptr) return;
    rightArm->setPosition(rightArmOffset);
    character->addChild(rightArm);
    rightArm->postConstruct();
}

void TomUziLeftArm::update(float dt) {
    TomArmObject::update(dt);
    if (rightArm == nullptr) return;
    rightArm->setRotation(getRotation());
    // Only the bob is copied: with this arm at height 30, the right one sits at 27 + (30 - 28) =
    // 29.
    rightArm->setPosition(rightArmOffset.x, rightArmOffset.y + (getPositionY() - leftArmRestY));
}

void TomUziLeftArm::doShoot() {
    // Without a right arm, this one takes every shot.
    if (!rightArmNext || rightArm == nullptr) {
        TomArmObject::doShoot();
        rightArmNext = true;
    } else {
        rightArm->fireWeapon();
        rightArmNext = false;
    }
}

void TomUziLeftArm::removeOtherArms() {
    if (rightArm == nullptr) return;
    // Cleared before removal, so an animation still running cannot call back into the removed arm.
    rightArm->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    rightArm->removeFromParent();
    rightArm = nullptr;
}

void TomUziLeftArm::setEnabled(bool e) {
    TomArmObject::setEnabled(e);
    if (rightArm != nullptr) rightArm->setEnabled(e);
}
