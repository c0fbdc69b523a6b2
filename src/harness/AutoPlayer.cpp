#include "harness/AutoPlayer.h"

#include "allies/AllyData.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "menus/Button.h"
#include "pickups/CrateBase.h"
#include "pickups/PowerupBar.h"
#include "pickups/PowerupType.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include <algorithm>

namespace {

engine::Vec2 screenCentre(const GameObject* object) {
    return FightPilot::screenCentre(object);
}

} // namespace

// The bot reads the area's kept lists: every tap ends the look that found its target, so no list
// changes under a loop.

bool AutoPlayer::usePowerupInCrowd() {
    if (fight.catsNearerThan(crowdX) < crowdSize) return false;
    PowerupBar* bar = GameArea::firstChildOfKind<PowerupBar>();
    if (bar == nullptr) return false;
    const GameState* state = GameState::getInstance();
    for (int slot = 0; slot < PowerupBar::slotCount; ++slot) {
        Button* button = bar->getSlotButton(slot);
        if (button == nullptr || button->getState() == Button::STATE_DISABLED ||
            state->powerupHeld[slot] == PowerupType::POWERUP_NONE)
            continue;
        engine::Vec2 at = screenCentre(button);
        tap(at.x, at.y);
        return true;
    }
    return false;
}

bool AutoPlayer::collectCrate() {
    for (CrateBase* crate : GameArea::pickupsInPlay()) {
        engine::Vec2 at = screenCentre(crate);
        if (at.x <= 0 || at.x >= VisualConstants::gameWidth) continue;
        tap(at.x, at.y);
        return true;
    }
    return false;
}

void AutoPlayer::tap(float x, float y) {
    touchScreen({{x, y}});
}

void AutoPlayer::touchScreen(const MenuPilot::Touch& touch) {
    // The one finger lets go of whatever it held before a new press.
    if (touch.press) {
        finger.release();
        finger.hold(touch.at);
    }
    if (touch.move) finger.drag(touch.at);
    if (touch.release) finger.release(touch.at);
    fight.noteTap();
    cooldown = tapInterval;
}

bool AutoPlayer::callHeavyAlly() {
    if (heavyAllyWait > 0 || fight.catsOnScreen() < crowdForHeavyAlly) return false;
    for (PlayableBase* ally : GameArea::partyInPlay()) {
        int id = ally->getAllyId();
        bool heavy = !ally->getIsPlayable() && AllyData::isAllyId(id) &&
                     AllyData::allyData[id].allyType == AllyData::TYPE_HEAVY;
        // A greyed escort is still cooling down.
        if (!heavy || !ally->getEnabled() || ally->getState() == PlayableBase::STATE_DEAD) continue;
        engine::Vec2 at = screenCentre(ally);
        tap(at.x, at.y);
        heavyAllyWait = heavyAllyPatience;
        return true;
    }
    return false;
}

bool AutoPlayer::reload(PlayableBase& player) {
    const GameState* state = GameState::getInstance();
    int weapon = state->equippedWeaponId;
    if (weapon < 0 || weapon >= GameState::weaponSlots) return false;
    int clipSize = WeaponData::weaponData[weapon].bulletsPerClip;
    int inClip = state->weaponAmmoInClip[weapon];
    // A gun with an endless clip never needs it.
    if (clipSize < 1) return false;
    bool empty = inClip == 0;
    // A clip down to a third is topped up while nothing thrown is on its way, so that a full one
    // meets the next throw.
    bool low = inClip * 3 <= clipSize && !fight.throwInFlight();
    if (PlayableBase::getIsReloading()) {
        finger.release();
        return true;
    }
    if (!empty && !low) return false;
    if (state->weaponAmmoRemaining[weapon] == 0) {
        if (!empty) return false;
        finger.release();
        return true;
    }
    engine::Vec2 at = screenCentre(&player);
    tap(at.x, at.y);
    return true;
}

bool AutoPlayer::switchWhenDry() {
    const GameState* state = GameState::getInstance();
    auto dry = [state](int id) {
        return id >= 0 && id < GameState::weaponSlots &&
               WeaponData::weaponData[id].bulletsPerClip >= 1 && state->weaponAmmoInClip[id] == 0 &&
               state->weaponAmmoRemaining[id] == 0;
    };
    int inHand = state->equippedWeaponId;
    // Out of rounds the special gives way to the pistol, and comes back once a crate refills it.
    bool wanted = inHand == pistolId ? !dry(state->runWeaponId) : dry(inHand);
    if (!wanted || state->runWeaponId == pistolId) return false;
    std::vector<PowerupBar*> bars = GameArea::childrenOfKind<PowerupBar>();
    if (bars.empty() || bars.front()->getSwitchWeaponId() < 0) return false;
    Button* button = bars.front()->getSwitchButton();
    if (button == nullptr || button->getState() == Button::STATE_DISABLED) return false;
    engine::Vec2 at = screenCentre(button);
    tap(at.x, at.y);
    return true;
}

void AutoPlayer::beforeFrame() {
    menus.watch();
    if (heavyAllyWait > 0) --heavyAllyWait;
    finger.tick();
    fight.tick();
    GameState* state = GameState::getInstance();
    bool inWave =
        GameArea::getCurrentGameArea() != nullptr && !state->paused && state->waveInProgress;
    PlayableBase* player = nullptr;
    if (inWave)
        for (PlayableBase* character : GameArea::partyInPlay())
            if (character->getIsPlayable()) player = character;
    // The look runs every frame, taps or not, so the bot sees how things move.
    if (player != nullptr) fight.look(*player);
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    MenuPilot::Touch touch;
    if (menus.nextTouch(touch)) {
        // Out of the fight: what was only guessed about it is looked at afresh next time.
        fight.forgetDoubts();
        touchScreen(touch);
        return;
    }
    if (player == nullptr || menus.isLettingRunEnd()) {
        finger.release();
        return;
    }
    if (usePowerupInCrowd() || collectCrate() || callHeavyAlly() || switchWhenDry() ||
        reload(*player))
        return;
    fight.shoot(finger, state->equippedWeaponId);
}
