/*
 * Builds the shack screen once in onCreate, then brings it into line with GameState on each
 * update. An icon tap calls setSelectedWeapon, which changes only the selected id and the ammo
 * display; the next update refreshes the buttons, bars and label. Purchases work the same way:
 * usePressed and buyAmmoPressed check the money themselves, change GameState and leave the picture
 * to update. Leaving goes through backPressed, which saves first, and usePressed ends there too.
 */
#include "menus/WeaponMenu.h"

#include "framework/GameSprite.h"
#include "hud/AmmoDisplay.h"
#include "hud/WalletDisplay.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "menus/PlaySurvivalOverlay.h"
#include "menus/WeaponButton.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "world/TileBackground.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {

constexpr const char* uiSheet = "menu_weaponSelect_ui";
constexpr const char* statSheet = "menu_allyStore";
constexpr const char* buySound = "sfx_menu_weaponSelect_buy.m4a";
constexpr const char* menuMusic = "music_mainmenu.m4a";
constexpr float firstIconX = 10;
constexpr float iconGap = 20;

// Power, magazine and reload bars of the nine guns the shack sells.
constexpr int powerValues[] = {9, 5, 9, 7, 9, 28, 33, 33, 26};
constexpr int magValues[] = {7, 15, 2, 30, 6, 10, 33, 7, 7};
constexpr int reloadValues[] = {10, 20, 19, 20, 18, 22, 0, 20, 20};
constexpr const char* names[] = {"Pistol",        "Dual Uzi",       "Shotgun",
                                 "Assault Rifle", "SPAZ",           "Sniper Rifle",
                                 "Laser Rifle",   "Christmas Cane", "Grenade Launcher"};
// The length of each table above. The array parameter of tableValue has this size in its type, so
// a value table of another length would not compile there.
constexpr int shackWeapons = 9;

const WeaponData& weapon(int id) {
    return WeaponData::weaponData[static_cast<std::size_t>(id)];
}

// An id outside 0 to 8 gives 0 instead of reading past the table.
int tableValue(const int (&table)[shackWeapons], int id) {
    return id >= 0 && id < shackWeapons ? table[id] : 0;
}

bool inSurvival() {
    return GameState::getInstance()->gameMode == GameState::MODE_SURVIVAL;
}

} // namespace

WeaponMenu* WeaponMenu::create() {
    return engine::createAutoreleased<WeaponMenu>();
}

int WeaponMenu::getWeaponPowerValue(int id) {
    return tableValue(powerValues, id);
}
int WeaponMenu::getWeaponMagValue(int id) {
    return tableValue(magValues, id);
}
int WeaponMenu::getWeaponReloadValue(int id) {
    return tableValue(reloadValues, id);
}
const char* WeaponMenu::getWeaponName(int id) {
    return id >= 0 && id < shackWeapons ? names[id] : "";
}

void WeaponMenu::onCreate() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;
    GameState* state = GameState::getInstance();
    state->newWeapon = false;
    // Career and survival remember separate choices, so the rack opens on the gun last used in the
    // current mode.
    selectedWeapon = weaponOnEntry =
        inSurvival() ? state->survivalSelectedWeaponId : state->tomSelectedWeaponId;

    rack = TileBackground::create();
    if (rack != nullptr) {
        rack->setPosition(0, h);
        addChild(rack, rackZOrder);
        rack->postConstruct();
    }

    // The sniper rifle, the cane and the launcher are survival guns.
    std::vector<int> rackIds = {0, 1, 2, 3, 4, 6};
    // Appended, not sorted: the survival rack runs 0, 1, 2, 3, 4, 6, 5, 7, 8. Position on the rack
    // is therefore not the weapon id, and icons must be found through getWeaponId.
    if (inSurvival()) rackIds.insert(rackIds.end(), {5, 7, 8});
    float x = firstIconX;
    for (int id : rackIds) {
        if (rack == nullptr) break;
        WeaponButton* icon = WeaponButton::create();
        if (icon == nullptr) continue;
        rack->addChild(icon);
        // The outline is made here, so this has to come before setWeaponId, which gives the
        // outline its picture and speed.
        icon->postConstruct();
        icon->setWeaponId(id);
        icon->setWeaponMenu(this);
        engine::Size box = icon->getGameSprite()->getCollisionBox().size;
        // The rack sits at height h, so a negative y hangs the icon below the top edge. With h =
        // 320 and an icon 40 high, y is about -107 - 20 = -127.
        icon->setPosition(x, -h / 3 - icon->getGameSprite()->getContentSize().height / 2);
        // Spacing follows each icon's collision box: the first stands at 10, and if its box is 60
        // wide the next stands at 10 + 60 + 20 = 90.
        x += box.width + iconGap;
        buttons.push_back(icon);
    }

    if (engine::Sprite* console = menuPicture(uiSheet, "console")) {
        console->setAnchorPoint({0, 0});
        console->setPosition(0, 0);
        addChild(console, consoleZOrder);
    }

    // Bring the chosen gun to the middle of the screen.
    for (WeaponButton* icon : buttons) {
        if (icon->getWeaponId() != selectedWeapon) continue;
        engine::Rect box = icon->getGameSprite()->getCollisionBox();
        // Worked out afresh on every call, because each step of the loop below moves the rack and
        // the icon with it.
        auto centreX = [&] {
            return icon->convertToWorldSpace({box.origin.x + box.size.width / 2, 0}).x;
        };
        // Moves the rack left one point at a time. With w = 480, a centre at 400 takes 160 steps
        // to reach 240. An icon already left of the middle is not moved, so the rack is never
        // pushed right. The guard ends the loop even if the rack stops moving.
        for (int guard = 0; centreX() > w / 2 && guard < 100000; ++guard)
            rack->setPositionX(rack->getPositionX() - 1);
        break;
    }

    useButton = Button::addTo(this, uiSheet, "useButton", controlsZOrder, [this] { usePressed(); });
    if (useButton != nullptr) useButton->setPosition(250, 47);
    // Must name the picture the button was just built with: showFrame compares against it to
    // decide whether to change anything. The same holds for ammoFrame.
    useFrame = "useButton";
    ammoButton =
        Button::addTo(this, uiSheet, "ammoButton30", controlsZOrder, [this] { buyAmmoPressed(); });
    if (ammoButton != nullptr) ammoButton->setPosition(251, 2);
    ammoFrame = "ammoButton30";
    backButton =
        Button::addTo(this, uiSheet, "backButton", controlsZOrder, [this] { backPressed(); });
    if (backButton != nullptr) backButton->setPosition(1, 1);

    addBar(powerBar, powerBarPosition);
    addBar(magBar, magBarPosition);
    addBar(reloadBar, reloadBarPosition);

    if (WalletDisplay* wallet = WalletDisplay::create()) {
        wallet->setPosition(0, h);
        addChild(wallet, consoleZOrder);
        wallet->postConstruct();
    }
    ammoDisplay = AmmoDisplay::create();
    if (ammoDisplay != nullptr) {
        ammoDisplay->setPosition(w, h);
        addChild(ammoDisplay, consoleZOrder);
        ammoDisplay->postConstruct();
        ammoDisplay->setWeaponId(selectedWeapon);
    }

    // A long name and its price wrap rather than run off the screen's edge.
    float lineWidth =
        std::min(labelMaxWidth, visible.width - weaponLabelPosition.x - labelRightMargin);
    // On a screen 480 wide, 480 - 111 - 4 = 365 is capped at 320; on one 400 wide the line gets
    // 285.
    label = engine::Label::createWithTTF("", "font_taileb.ttf", 12, engine::TextHAlignment::LEFT,
                                         lineWidth);
    if (label != nullptr) {
        label->setAnchorPoint({0, 0});
        label->setPosition(weaponLabelPosition);
        addChild(label, controlsZOrder);
    }

    Audio::playMenuSfx("sfx_menu_weaponSelect_entry.m4a");
    if (!inSurvival() && state->showNeedCashPlaySurvival) {
        if (PlaySurvivalOverlay* hint = PlaySurvivalOverlay::create()) {
            addChild(hint, overlayZOrder);
            hint->postConstruct();
        }
    }
    scheduleUpdate();
    // Fills in the label, bars and button states at once, without waiting for the first scheduled
    // update. It comes last because the widgets it sets have to exist.
    update(0);
}

// Lays the segments side by side, 3 points apart: the power bar's first is at x = 125 and its last
// at 125 + 32 * 3 = 221. A segment whose picture is absent stays null in the array, and later
// loops skip it.
void WeaponMenu::addBar(Bar& bar, engine::Vec2 at) {
    for (int k = 0; k < barSegments; ++k) {
        engine::Sprite* segment = menuPicture(statSheet, "weaponStatBarStrip");
        bar[static_cast<std::size_t>(k)] = segment;
        if (segment == nullptr) continue;
        segment->setAnchorPoint({0, 0});
        segment->setPosition(at.x + barSegmentWidth * static_cast<float>(k), at.y);
        addChild(segment, controlsZOrder);
    }
}

// The comparison includes the value itself, so 9 lights ten segments and 0 still lights one. Both
// 32 and 33 fill the bar.
void WeaponMenu::showBar(Bar& bar, int value) {
    for (int k = 0; k < barSegments; ++k)
        if (engine::Sprite* segment = bar[static_cast<std::size_t>(k)])
            segment->setVisible(k <= value);
}

int WeaponMenu::visibleSegments() const {
    int shown = 0;
    for (const Bar* bar : {&powerBar, &magBar, &reloadBar})
        for (engine::Sprite* segment : *bar)
            if (segment != nullptr && segment->isVisible()) ++shown;
    return shown;
}

void WeaponMenu::showFrame(Button* button, std::string& shown, const std::string& frame) {
    if (button == nullptr || shown == frame) return;
    // The button keeps its state across a change of picture.
    button->setButtonSprite(uiSheet, frame);
    shown = frame;
}

// Update calls this each time, so unchanged text is not set again.
void WeaponMenu::setLabel(const std::string& text) {
    if (label != nullptr && label->getString() != text) label->setString(text);
}

void WeaponMenu::update(float) {
    const GameState* state = GameState::getInstance();
    const WeaponData& gun = weapon(selectedWeapon);
    bool bought = state->weaponBought[selectedWeapon];
    bool unlocked = state->weaponUnlocked[selectedWeapon];

    if (bought) {
        showFrame(useButton, useFrame, "useButton");
        if (useButton != nullptr) useButton->setEnabled(true);
        if (ammoDisplay != nullptr) ammoDisplay->setVisible(true);
    } else {
        showFrame(useButton, useFrame, "buyButton");
        // Money equal to the price is enough, but a locked gun cannot be bought at any price.
        if (useButton != nullptr) useButton->setEnabled(state->money >= gun.price && unlocked);
    }

    bool unlimited = gun.maxReserve == -1;
    // The picture's name is built from the price: an ammoPrice of 30 gives "ammoButton30". A new
    // price therefore needs a frame of that name in the sheet.
    showFrame(ammoButton, ammoFrame,
              unlimited ? std::string("ammoButton0")
                        : "ammoButton" + std::to_string(gun.ammoPrice));
    if (ammoButton != nullptr)
        ammoButton->setEnabled(!unlimited && state->money >= gun.ammoPrice &&
                               state->weaponAmmoRemaining[selectedWeapon] < gun.maxReserve &&
                               bought);

    if (unlocked) {
        showBar(powerBar, getWeaponPowerValue(selectedWeapon));
        showBar(magBar, getWeaponMagValue(selectedWeapon));
        showBar(reloadBar, getWeaponReloadValue(selectedWeapon));
        setWeaponLabelText(selectedWeapon);
    } else {
        // Only a negative value empties a bar, since 0 would leave the first segment lit.
        showBar(powerBar, -1);
        showBar(magBar, -1);
        showBar(reloadBar, -1);
        setLabel("???");
    }

    if (!Audio::isPlayingBackground()) Audio::playBackground(menuMusic);
}

void WeaponMenu::setSelectedWeapon(int id) {
    selectedWeapon = id;
    if (ammoDisplay != nullptr) ammoDisplay->setWeaponId(id);
}

void WeaponMenu::setWeaponLabelText(int id) {
    const GameState* state = GameState::getInstance();
    std::string price = state->weaponBought[id] ? std::string("Bought")
                                                : "\xC2\xA3" + std::to_string(weapon(id).price);
    setLabel(std::string(getWeaponName(id)) + "    (" + price + ")");
}

// One press both buys and equips. A gun already bought skips the payment, and a refused purchase
// returns before anything changes, so the menu stays open.
void WeaponMenu::usePressed() {
    GameState* state = GameState::getInstance();
    int id = selectedWeapon;
    const WeaponData& gun = weapon(id);
    // The button only offers what the player can pay for; nothing else is sold.
    if (!state->weaponBought[id] && (state->money < gun.price || !state->weaponUnlocked[id]))
        return;
    if (!state->weaponBought[id]) {
        state->weaponBought[id] = true;
        state->money -= gun.price;
        Audio::playMenuSfx(buySound);
    }
    // Choosing the sniper rifle, for instance, changes the survival, run and equipped ids but
    // leaves the career choice as it was.
    if (id != sniperRifleId && id != christmasCaneId && id != grenadeLauncherId)
        state->tomSelectedWeaponId = id;
    state->survivalSelectedWeaponId = id;
    state->runWeaponId = id;
    state->equippedWeaponId = id;
    // Comes after all the changes above, because backPressed saves the state as it stands.
    backPressed();
}

void WeaponMenu::buyAmmoPressed() {
    GameState* state = GameState::getInstance();
    const WeaponData& gun = weapon(selectedWeapon);
    if (gun.maxReserve == -1 || !state->weaponBought[selectedWeapon] ||
        state->money < gun.ammoPrice)
        return;
    state->money -= gun.ammoPrice;
    int& reserve = state->weaponAmmoRemaining[selectedWeapon];
    // One purchase adds a quarter of the maximum, rounded down and capped. With a maximum of 90 it
    // adds 22, so 50 becomes 72 and 80 becomes 90.
    reserve = std::min(reserve + gun.maxReserve / 4, gun.maxReserve);
    PlayableBase::reload(selectedWeapon);
    Audio::playMenuSfx(buySound);
}

// The sound and the save happen even when there is no previous scene to return to.
void WeaponMenu::backPressed() {
    Audio::playMenuSfx("sfx_menu_back.m4a");
    GameState::getInstance()->save();
    if (engine::Scene* previous = getPreviousMenuScene())
        engine::Director::getInstance()->replaceScene(previous);
}
