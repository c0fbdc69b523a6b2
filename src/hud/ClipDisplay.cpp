/*
 * Shows a weapon's clip as a row of two-frame icons. Set-up builds the row for the run's weapon;
 * each update compares the equipped weapon with the displayed one, rebuilds the row if they
 * differ, and then picks every icon's frame from the rounds in the clip.
 */
#include "hud/ClipDisplay.h"

#include "framework/GameSprite.h"
#include "hud/HudWeapons.h"
#include "state/GameState.h"

namespace {
// Long clips are packed edge to edge so they still fit under the bar.
constexpr int widestSpacedClip = 20;
constexpr float iconGap = 1;
constexpr float firstIconX = 2;
constexpr int LOADED_FRAME = 0;
constexpr int SPENT_FRAME = 1;
} // namespace

ClipDisplay* ClipDisplay::create() {
    return engine::createAutoreleased<ClipDisplay>();
}

void ClipDisplay::postConstruct() {
    displayedWeaponId = GameState::getInstance()->runWeaponId;
    setupAmmoDisplay();
    scheduleUpdate();
}

void ClipDisplay::setupAmmoDisplay() {
    const WeaponData* weapon = HudWeapons::catalogue(displayedWeaponId);
    int clip = weapon != nullptr ? weapon->bulletsPerClip : 0;
    iconCount = clip > 0 ? clip : 0;
    // A clip of 20 still gets the one-point gap; 21 gets none.
    float gap = clip <= widestSpacedClip ? iconGap : 0;
    float x = firstIconX;
    // A weapon missing from the catalogue gives a count of zero, so the pointer is never followed
    // when null.
    for (int i = 0; i < iconCount; ++i) {
        GameSprite* icon = GameSprite::create();
        if (icon == nullptr) continue;
        icon->setSprite(weapon->ammoIcon);
        // Stops the animation, since the frame here means loaded or spent and is chosen by
        // update().
        icon->setFps(0);
        icon->setPosition(x, 0);
        addChild(icon);
        shotIcons.push_back(icon);
        // With 4-point collision boxes and a gap of 1, icons stand at x 2, 7 and 12.
        x += icon->getCollisionBox().size.width + gap;
    }
}

void ClipDisplay::clearAmmoDisplay() {
    // The icons leave the parent before the list is emptied, as the list is what finds them.
    for (GameSprite* icon : shotIcons)
        icon->removeFromParent();
    shotIcons.clear();
}

void ClipDisplay::resetAmmoDisplay() {
    clearAmmoDisplay();
    setupAmmoDisplay();
}

void ClipDisplay::update(float) {
    int equipped = GameState::getInstance()->equippedWeaponId;
    if (equipped != displayedWeaponId) {
        displayedWeaponId = equipped;
        resetAmmoDisplay();
    }
    int loaded = HudWeapons::inClip(equipped);
    // Runs over the icons really made, which can be fewer than iconCount if a creation failed.
    // With 3 rounds loaded, icons 0 to 2 show as loaded and the rest as spent.
    for (int i = 0; i < static_cast<int>(shotIcons.size()); ++i)
        shotIcons[i]->setFrameIndex(i < loaded ? LOADED_FRAME : SPENT_FRAME);
}
