/*
 * Gives the body a free hand as its second arm and leaves the placing of that hand to the gun.
 */
#include "allies/renegade/RenegadePlayable.h"

#include "allies/renegade/RenegadeArm.h"
#include "framework/GameSprite.h"

RenegadePlayable* RenegadePlayable::create() {
    return engine::createAutoreleased<RenegadePlayable>();
}

TomArmObject* RenegadePlayable::getArmObject() {
    return RenegadeArm::create();
}

void RenegadePlayable::setArm() {
    PlayableBase::setArm();
    GameSprite* hand = addSecondArm({"sprite_support_light", "renegadeLeftArm", 1}, leftArmOrigin,
                                    RenegadeArm::leftArmRest, leftArmZOrder);
    if (auto* gun = dynamic_cast<RenegadeArm*>(arm)) gun->setLeftArm(hand);
}

void RenegadePlayable::repositionArm() {
    // The free hand is the gun's to place; only the gun bobs with the stride.
    GameSprite* hand = secondArm;
    // A null second arm keeps the base call from moving the hand; the pointer is put back straight
    // after.
    secondArm = nullptr;
    PlayableBase::repositionArm();
    secondArm = hand;
}
