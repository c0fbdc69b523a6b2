/*
 * Keeps the powerup bar's buttons in step with GameState and turns their presses into powerups.
 * The update copies the held powerups and the play flags onto the buttons, so nothing else has to
 * tell the bar when a slot fills. A press launches in two stages: powerupButtonPressed remembers
 * the slot, flashes the screen and pauses the world, then spawnPowerup, scheduled for later,
 * creates the show and empties the slot. The weapon switch sits apart from this and just changes
 * the equipped weapon id.
 */
#include "pickups/PowerupBar.h"

#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "menus/Button.h"
#include "pickups/DubstepSunglasses.h"
#include "pickups/FlashExplosion.h"
#include "pickups/ILikeTrains.h"
#include "pickups/PowerupType.h"
#include "pickups/PugBomb.h"
#include "state/AchievementManager.h"
#include "state/Saturating.h"

#include "engine/Director.h"

#include <string>

namespace {

constexpr const char* sheet = "sprite_ingame";
constexpr const char* launchKey = "spawnPowerup";
// Tom's own weapons are ids 0..8; an ally's weapon has no pistol to switch to.
constexpr int firstAllyWeaponId = 9;
constexpr int pistolId = 0;

const char* slotFrame(int powerup) {
    switch (powerup) {
    case PowerupType::POWERUP_PUG:
        return "powerupButtonPug";
    case PowerupType::POWERUP_DUBSTEP:
        return "powerupButtonDubstep";
    case PowerupType::POWERUP_TRAINS:
        return "powerupButtonTrains";
    default:
        return "powerupButtonNone";
    }
}

} // namespace

bool PowerupBar::init() {
    if (!GameObject::init()) return false;
    GameSprite* art = getGameSprite();
    art->setSprite(sheet, "powerupBar", 1);
    // Anchored at its top left corner, which is why the buttons get negative heights in
    // postConstruct.
    art->setAnchorPoint({0, 1});
    return true;
}

// The bar's position and the run's weapon must be set beforehand: both are read just once here.
void PowerupBar::postConstruct() {
    GameState* state = GameState::getInstance();
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;
    // The bar's top edge above the bottom of the screen; the buttons sit midway below it.
    float top = (visibleHeight - VisualConstants::gameHeight) / 2 + getPositionY();

    void (PowerupBar::*const actions[slotCount])() = {&PowerupBar::powerupButtonOnePressed,
                                                      &PowerupBar::powerupButtonTwoPressed,
                                                      &PowerupBar::powerupButtonThreePressed};
    for (int slot = 0; slot < slotCount; ++slot) {
        Button* button = Button::create();
        button->setButtonSprite(sheet, slotFrame(PowerupType::POWERUP_NONE));
        // The field starts at 0, which is the pug's value. Without this line showSlot would take a
        // held pug for already shown and leave the empty picture up.
        shownPowerup[slot] = PowerupType::POWERUP_NONE;
        float height = button->getGameSprite()->getCollisionBox().size.height;
        // With top at 100 and a button 40 high this gives -70: a box rising from there ends at
        // -30, leaving 30 points above and below.
        button->setPosition(firstSlotX + slot * slotSpacing, -(top + height) / 2);
        button->setCallback([this, action = actions[slot]] { (this->*action)(); });
        addChild(button);
        slotButtons[slot] = button;
    }

    // Weapon 5 stays 5, while 9 becomes -1, which marks the switch as dead everywhere else.
    switchWeaponId = state->runWeaponId < firstAllyWeaponId ? state->runWeaponId : -1;
    switchButton = Button::create();
    // The picture has to be chosen first, since its size places the button.
    updateWeaponSwitchButton();
    engine::Size size = switchButton->getGameSprite()->getBoundingBox().size;
    switchButton->setPosition(VisualConstants::gameWidth - size.width - switchMargin,
                              -(top + size.height) / 2);
    switchButton->setCallback([this] { switchWeapons(); });
    addChild(switchButton, switchZOrder);

    // The shows' art is read now, not in the middle of the wave.
    for (const char* showSheet : {"sprite_powerup", "sprite_explosions", "sprite_enemies"})
        GameSprite::cacheSprites(showSheet);
    GameEvents::pickupsInPlay();
    scheduleUpdate();
}

// Null for a slot out of range, and for each slot until postConstruct has run.
Button* PowerupBar::getSlotButton(int slot) const {
    return slot >= 0 && slot < slotCount ? slotButtons[slot] : nullptr;
}

void PowerupBar::showSlot(int slot, int powerup) {
    if (shownPowerup[slot] == powerup) return;
    shownPowerup[slot] = powerup;
    slotButtons[slot]->setButtonSprite(sheet, slotFrame(powerup));
}

void PowerupBar::update(float) {
    const GameState* state = GameState::getInstance();
    for (int slot = 0; slot < slotCount; ++slot)
        showSlot(slot, state->powerupHeld[slot]);
    // A press sets the paused flag, so from the next update the slots and the switch stay off
    // until the world runs again.
    bool playing = !state->paused && state->waveInProgress;
    switchButton->setEnabled(playing && switchWeaponId >= 0 && state->reloadEnabled);
    for (Button* button : slotButtons)
        button->setEnabled(playing && state->powerupButtonsEnabled);
}

void PowerupBar::updateWeaponSwitchButton() {
    if (switchButton == nullptr) return;
    if (switchWeaponId < 0) {
        switchButton->setButtonSprite(sheet, "weaponSwapDisabledButton");
        switchButton->setEnabled(false);
        return;
    }
    // For weapon 5 the frame is weaponSwap5aButton while it is in hand and weaponSwap5bButton
    // otherwise.
    bool specialInHand = GameState::getInstance()->equippedWeaponId == switchWeaponId;
    switchButton->setButtonSprite(sheet, "weaponSwap" + std::to_string(switchWeaponId) +
                                             (specialInHand ? "a" : "b") + "Button");
    // Holds only until the next update, which applies the stricter test.
    switchButton->setEnabled(true);
}

void PowerupBar::switchWeapons() {
    // The disabled switch of an ally's weapon never reacts.
    if (switchWeaponId < 0) return;
    GameState* state = GameState::getInstance();
    // With run weapon 5 the id goes 5, 0, 5; anything else in hand also leads to 5.
    state->equippedWeaponId =
        state->equippedWeaponId == state->runWeaponId ? pistolId : state->runWeaponId;
    updateWeaponSwitchButton();
}

void PowerupBar::powerupButtonPressed(int slot) {
    GameState* state = GameState::getInstance();
    if (slot < 0 || slot >= slotCount || state->powerupHeld[slot] == PowerupType::POWERUP_NONE)
        return;
    // The cameo run borrows the slots and counts towards nothing.
    if (state->gameMode == GameState::MODE_SURVIVAL && !state->cameoModeActive) {
        state->survivalPowerupsUsed = saturatingAdd(state->survivalPowerupsUsed, 1);
        AchievementManager::checkPowerupsUsedAchievements();
    }
    GameEvents::powerup(PowerupType::name(state->powerupHeld[slot]));
    // The delayed call receives only a time step, so the slot is kept here.
    pendingSlot = slot;
    FlashExplosion::flashScreen();
    state->paused = true;
    scheduleOnce([this](float dt) { spawnPowerup(dt); }, launchDelay, launchKey);
}

void PowerupBar::spawnPowerup(float) {
    GameState* state = GameState::getInstance();
    GameArea* area = GameArea::getCurrentGameArea();
    // A reference, so that emptying it below changes GameState itself.
    int& slot = state->powerupHeld[pendingSlot];
    if (area != nullptr) {
        switch (slot) {
        case PowerupType::POWERUP_PUG:
            if (PugBomb* pug = PugBomb::create()) {
                pug->setPosition(pugStart);
                area->addChild(pug, pugZOrder);
                pug->postConstruct();
            }
            break;
        case PowerupType::POWERUP_DUBSTEP:
            if (DubstepSunglasses* glasses = DubstepSunglasses::create()) {
                area->addChild(glasses, showZOrder);
                glasses->postConstruct();
            }
            break;
        case PowerupType::POWERUP_TRAINS:
            // The train sets itself up in init, so it needs no postConstruct call here.
            if (ILikeTrains* train = ILikeTrains::create()) area->addChild(train, showZOrder);
            break;
        default:
            break;
        }
    }
    // Emptied only now, so the bar shows the powerup throughout the delay; the next update swaps
    // in the empty picture.
    slot = PowerupType::POWERUP_NONE;
}
