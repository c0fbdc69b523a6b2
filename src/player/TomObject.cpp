/*
 * Ties Tom to the equipped weapon: the id in GameState selects both the arm and its weapon record.
 * setArm lets PlayableBase place the weapon arm, then decides whether the free hand is drawn as
 * well.
 */
#include "player/TomObject.h"

#include "player/TomArmObject.h"
#include "player/TomEmptyRightArm.h"
#include "player/WeaponArmFactory.h"
#include "state/GameState.h"

TomObject* TomObject::create() {
    return engine::createAutoreleased<TomObject>();
}

SpriteData TomObject::getWalkingAnimation() {
    return {"sprite_tom", "tomWalk", 8};
}

SpriteData TomObject::getStandingAnimation() {
    return {"sprite_tom", "tomStationary", 1};
}

TomArmObject* TomObject::getArmObject() {
    return WeaponArmFactory::createFromWeaponId(GameState::getInstance()->equippedWeaponId);
}

WeaponData TomObject::getWeaponData() {
    int id = GameState::getInstance()->equippedWeaponId;
    // The factory gives the pistol for an id that is no weapon; so does the record.
    if (id < 0 || id >= WeaponData::weaponCount) id = 0;
    return WeaponData::weaponData[id];
}

std::array<engine::Vec2, 2> TomObject::getArmOffsets() {
    // Entry 0 is for arms behind the body, entry 1 for those in front; the empty hand takes entry
    // 1.
    return {{{16, 28}, {6, 27}}};
}

void TomObject::setArm() {
    PlayableBase::setArm();
    // The old hand goes first, so repeated calls do not stack hands and a two-handed weapon leaves
    // none behind.
    if (secondArm != nullptr) {
        removeChild(secondArm);
        secondArm = nullptr;
    }
    // The Dual Uzi is tested by id because its second pistol fills the place of the empty hand.
    bool bothHandsBusy = GameState::getInstance()->equippedWeaponId == DUAL_UZI_ID ||
                         getWeaponData().armPosition != 0;
    if (bothHandsBusy) return;
    secondArm = TomEmptyRightArm::create();
    if (secondArm == nullptr) return;
    secondArm->setPosition(getArmOffsets()[1]);
    addChild(secondArm);
}
