/*
 * Decides the bot's next touch on the mid-wave screen and in the gun shack. Both entry points
 * judge GameState and the buttons afresh on a call and give at most one touch point, returning
 * false when there is nothing to touch. The zone and wave of the last visit are remembered, which
 * keeps the mid-wave screen from sending the bot back to the shack at the same stop.
 */
#include "app/ShopPilot.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MidWaveScene.h"
#include "menus/PlaySurvivalOverlay.h"
#include "menus/WeaponButton.h"
#include "menus/WeaponMenu.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Director.h"

namespace {

// Career guns the shack sells; the rest are survival's.
constexpr int careerGuns[] = {0, 1, 2, 3, 4, 6};

const WeaponData& gun(int id) {
    return WeaponData::weaponData[static_cast<std::size_t>(id)];
}

// Leaves x and y alone unless it succeeds. A missing or hidden object fails, and so does one whose
// centre lies outside the visible area.
bool centreOnScreen(const GameObject* object, float& x, float& y) {
    if (object == nullptr || !object->isVisible()) return false;
    const engine::Rect& box = object->getGameSprite()->getCollisionBox();
    // The collision box is in the object's own space, while the touch point is wanted in world
    // space.
    engine::Vec2 at = object->convertToWorldSpace({box.getMidX(), box.getMidY()});
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (at.x < 0 || at.x > visible.width || at.y < 0 || at.y > visible.height) return false;
    x = at.x;
    y = at.y;
    return true;
}

bool upButton(const Button* button, float& x, float& y) {
    return button != nullptr && button->getState() == Button::STATE_UP &&
           centreOnScreen(button, x, y);
}

} // namespace

int ShopPilot::betterGun() {
    const GameState* state = GameState::getInstance();
    int held = state->tomSelectedWeaponId;
    int best = -1;
    for (int id : careerGuns) {
        // An equal price is passed over too, so the held gun can never be its own replacement.
        if (!state->weaponUnlocked[id] || gun(id).price <= gun(held).price) continue;
        // A gun already bought needs no money, only one still to be paid for does.
        if (!state->weaponBought[id] && state->money < gun(id).price) continue;
        if (best < 0 || gun(id).price > gun(best).price) best = id;
    }
    return best;
}

// The threshold is cut to a whole number: for a capacity of 100 it is 33, so 32 rounds count as
// low and 33 do not. A gun with no reserve capacity is never low.
bool ShopPilot::reserveLow(int weaponId) {
    const GameState* state = GameState::getInstance();
    const WeaponData& weapon = gun(weaponId);
    return weapon.maxReserve > 0 && state->weaponBought[weaponId] &&
           state->weaponAmmoRemaining[weaponId] <
               static_cast<int>(static_cast<float>(weapon.maxReserve) * lowReserve) &&
           state->money >= weapon.ammoPrice;
}

bool ShopPilot::wantsToShop() {
    return betterGun() >= 0 || reserveLow(GameState::getInstance()->tomSelectedWeaponId);
}

bool ShopPilot::visitedHere() const {
    const GameState* state = GameState::getInstance();
    return visitedZone == state->currentZone && visitedWave == state->currentWave;
}

void ShopPilot::noteVisit() {
    const GameState* state = GameState::getInstance();
    visitedZone = state->currentZone;
    visitedWave = state->currentWave;
}

bool ShopPilot::atMidWave(const MidWaveScene& screen, float& x, float& y) {
    if (visitedHere() || !wantsToShop()) return false;
    if (!upButton(screen.getWeaponButton(), x, y)) return false;
    // Noted only once the button can be touched; noting it earlier would lose the trip if the
    // button were not up yet.
    noteVisit();
    return true;
}

bool ShopPilot::inShack(const WeaponMenu& shack, float& x, float& y) {
    // Also counts a shack that was not entered through atMidWave.
    noteVisit();
    // The need-cash hint comes first: a player reads it and dismisses it.
    for (engine::Node* child : shack.getChildren())
        if (auto* hint = dynamic_cast<PlaySurvivalOverlay*>(child))
            return upButton(hint->getOkButton(), x, y);
    // A better gun goes before ammunition for the held one.
    int target = betterGun();
    if (target < 0 && reserveLow(GameState::getInstance()->tomSelectedWeaponId))
        target = GameState::getInstance()->tomSelectedWeaponId;
    // The order is select, use, then leave: a target not yet selected gets its icon touched first,
    // and a later call finds it selected and moves on to the use button.
    if (target >= 0 && shack.getSelectedWeapon() != target) {
        for (const WeaponButton* icon : shack.getWeaponButtons())
            if (icon->getWeaponId() == target && centreOnScreen(icon, x, y)) return true;
        target = -1; // not on the rack's visible part: leave it for a later visit
    }
    if (target >= 0 && target != GameState::getInstance()->tomSelectedWeaponId)
        return upButton(shack.getUseButton(), x, y);
    // Here the target is the held gun, low on ammunition, or -1. If the ammunition button is not
    // up, the bot goes back.
    if (target >= 0 && upButton(shack.getAmmoButton(), x, y)) return true;
    return upButton(shack.getBackButton(), x, y);
}
