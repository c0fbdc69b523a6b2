/*
 * Decides, one touch at a time, how the bot shops between waves. Each call reads the money, guns
 * and ammunition afresh from GameState and answers with the next place to touch, so a trip to the
 * shack is a series of inShack() calls rather than a stored plan. gunToCarry() sets the goal for
 * both screens, and tryThePistol() can override it for a single wave. The visited stop keeps
 * atMidWave() from sending the bot back to the shack twice.
 */
#include "harness/ShopPilot.h"

#include "framework/GameSprite.h"
#include "harness/CareerLog.h"
#include "harness/OnScreen.h"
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
constexpr int pistolId = 0;

const WeaponData& gun(int id) {
    return WeaponData::weaponData[static_cast<std::size_t>(id)];
}

} // namespace

// A negative reserve or clip size means the gun needs no rounds. Otherwise one round anywhere, or
// the price of a box, is enough: empty with 50 in money and a box at 40 still counts.
bool ShopPilot::canFire(int id) {
    const GameState* state = GameState::getInstance();
    const WeaponData& weapon = gun(id);
    return weapon.maxReserve < 0 || weapon.bulletsPerClip < 0 ||
           state->weaponAmmoInClip[id] + state->weaponAmmoRemaining[id] > 0 ||
           state->money >= weapon.ammoPrice;
}

int ShopPilot::gunToCarry() const {
    if (CareerLog::currentWave() == pistolWave && !pistolTrialOver) return pistolId;
    return dearestGun();
}

// The first call for wave 7 with another gun in hand starts the trial and returns true; the next
// call for 7 ends it and returns false. Only one wave is remembered, so a trial in wave 8 replaces
// that of 7.
bool ShopPilot::tryThePistol(int wave) {
    if (wave == pistolWave) {
        pistolTrialOver = true;
        return false;
    }
    if (GameState::getInstance()->tomSelectedWeaponId == pistolId) return false;
    pistolWave = wave;
    pistolTrialOver = false;
    return true;
}

int ShopPilot::dearestGun() {
    const GameState* state = GameState::getInstance();
    int best = 0;
    for (int id : careerGuns) {
        // Only a strictly dearer gun can replace the best so far, so on equal prices the earlier
        // one in careerGuns stays.
        if (!state->weaponUnlocked[id] || gun(id).price <= gun(best).price) continue;
        // An owned gun must be able to fire; one not yet bought needs only its price in money.
        if (state->weaponBought[id] ? canFire(id) : state->money >= gun(id).price) best = id;
    }
    return best;
}

bool ShopPilot::canTopUp(int weaponId) {
    const GameState* state = GameState::getInstance();
    const WeaponData& weapon = gun(weaponId);
    return weapon.maxReserve > 0 && state->weaponBought[weaponId] &&
           state->weaponAmmoRemaining[weaponId] < weapon.maxReserve &&
           state->money >= weapon.ammoPrice;
}

bool ShopPilot::reserveLow(int weaponId) {
    const WeaponData& weapon = gun(weaponId);
    // The mid-wave screen's own rule for showing its buy-ammunition marker.
    return canTopUp(weaponId) && GameState::getInstance()->weaponAmmoRemaining[weaponId] <=
                                     MidWaveScene::lowAmmoShare * weapon.maxReserve;
}

bool ShopPilot::wantsToShop() const {
    int held = GameState::getInstance()->tomSelectedWeaponId;
    return gunToCarry() != held || reserveLow(held);
}

bool ShopPilot::atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at) {
    if (visited == stop || !wantsToShop()) return false;
    if (!OnScreen::pressable(screen.getWeaponButton(), at)) return false;
    // Marked only once the button can be pressed, so a stop where it is not yet pressable is tried
    // again on a later call.
    visited = stop;
    return true;
}

bool ShopPilot::inShack(const WeaponMenu& shack, int stop, MenuGesture& gesture) {
    visited = stop;
    gesture.drag = false;
    // A reference into the caller's gesture: filling `at` sets where the touch lands.
    engine::Vec2& at = gesture.from;
    // The need-cash hint comes first: a player reads it and dismisses it.
    for (engine::Node* child : shack.getChildren())
        if (auto* hint = dynamic_cast<PlaySurvivalOverlay*>(child))
            return OnScreen::pressable(hint->getOkButton(), at);
    int held = GameState::getInstance()->tomSelectedWeaponId;
    int target = gunToCarry();
    // -1 means nothing is left to do here, and the call falls through to the back button.
    if (target == held && !canTopUp(held)) target = -1;
    if (target >= 0 && shack.getSelectedWeapon() != target) {
        for (const WeaponButton* icon : shack.getWeaponButtons())
            if (icon->getWeaponId() == target)
                return OnScreen::centreOf(icon, at) || dragRackTowards(*icon, gesture);
        // The rack has no icon for the wanted gun, so the bot leaves instead of searching again.
        target = -1;
    }
    if (target >= 0 && target != held) return OnScreen::pressable(shack.getUseButton(), at);
    if (target >= 0 && OnScreen::pressable(shack.getAmmoButton(), at)) return true;
    return OnScreen::pressable(shack.getBackButton(), at);
}

bool ShopPilot::dragRackTowards(const WeaponButton& icon, MenuGesture& gesture) {
    const engine::Rect& box = icon.getGameSprite()->getCollisionBox();
    engine::Vec2 centre = icon.convertToWorldSpace({box.getMidX(), box.getMidY()});
    // On a screen 480 wide, an icon centred at 600 is dragged from 360 to 120, and one at -50 from
    // 120 to 360.
    float width = engine::Director::getInstance()->getVisibleSize().width;
    // Half a screen at a time, the way the icon lies.
    float from = centre.x > width ? width * 0.75f : width * 0.25f;
    float to = centre.x > width ? width * 0.25f : width * 0.75f;
    gesture = MenuGesture::dragged({from, centre.y}, {to, centre.y});
    return true;
}
