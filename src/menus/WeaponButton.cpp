/*
 * Turns a tap on a rack icon into the menu's selected weapon. Touch start arms the tap, movement
 * disarms it, and a release that finds it still armed passes the id to the menu. Display state
 * comes back the other way: update polls GameState for the lock tint and the menu for the outline,
 * so no one has to notify the icon.
 */
#include "menus/WeaponButton.h"

#include "framework/GameSprite.h"
#include "menus/WeaponMenu.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Touch.h"

#include <cmath>

namespace {
constexpr int outlineFps = 4;
constexpr int outlineZOrder = -1;
} // namespace

WeaponButton* WeaponButton::create() {
    return engine::createAutoreleased<WeaponButton>();
}

void WeaponButton::postConstruct() {
    outline = GameSprite::create();
    if (outline != nullptr) {
        outline->setVisible(false);
        addChild(outline, outlineZOrder);
    }
    scheduleUpdate();
}

// Call it after postConstruct, or there is no outline yet to receive its picture. The id indexes
// the weapon table without a range check here.
void WeaponButton::setWeaponId(int id) {
    weaponId = id;
    const WeaponData& weapon = WeaponData::weaponData[static_cast<std::size_t>(id)];
    getGameSprite()->setSprite(weapon.shopIcon);
    setName(std::string(weapon.shopIcon.baseName));
    if (outline != nullptr) {
        outline->setSprite(weapon.shopSelectedOutline);
        outline->setFps(outlineFps);
        outline->setPosition(getGameSprite()->getPosition());
    }
}

// The shack runs with the world standing still, so the icons keep themselves up to date here.
void WeaponButton::update(float) {
    const GameState* state = GameState::getInstance();
    bool unlocked = state->weaponUnlocked[weaponId];
    getGameSprite()->setColor(unlocked ? engine::Color3B{255, 255, 255} : engine::Color3B{0, 0, 0});
    // A finger that has moved a whole point is dragging the rack.
    if (std::fabs(state->lastTouchX - touchStartX) >= 1.0f) touchActive = false;
    if (outline != nullptr)
        outline->setVisible(owner != nullptr && owner->getSelectedWeapon() == weaponId);
}

bool WeaponButton::onTouchStart(engine::Touch* touch, engine::Event*) {
    touchActive = true;
    // Update compares this with lastTouchX: a touch that starts at 100 is disarmed once lastTouchX
    // reads 101 or 99.
    touchStartX = touch != nullptr ? touch->getLocation().x : GameState::getInstance()->lastTouchX;
    return false;
}

bool WeaponButton::onTouchMove(engine::Touch*, engine::Event*) {
    touchActive = false;
    return false;
}

bool WeaponButton::onTouchRelease(engine::Touch*, engine::Event*) {
    if (touchActive && owner != nullptr) owner->setSelectedWeapon(weaponId);
    touchActive = false;
    return false;
}
