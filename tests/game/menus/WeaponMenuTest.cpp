// The gun shack, played through touches: the rack, buying and choosing guns, ammunition, and the
// save on the way out.
#include "game/hud/HudTestHelpers.h"
#include "support/HeadlessDriver.h"

#include "harness/RunReport.h"
#include "menus/Button.h"
#include "menus/KMenu.h"
#include "menus/WeaponButton.h"
#include "menus/WeaponMenu.h"
#include "player/WeaponData.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Plays the gun shack by tapping rack icons and the use and ammunition buttons, then checks money,
// owned guns, ammunition and the save. Each test begins with a new GameState, sets up the wallet
// and guns, opens the shack in career or survival mode, and taps an icon before using the buttons,
// since they act on the selected gun.
class WeaponMenuTest : public ::testing::Test {
protected:
    // The old instance goes first, so that no money or guns carry over from another test; the
    // pointer has to be fetched after that.
    void SetUp() override {
        GameState::destroyInstance();
        state = GameState::getInstance();
    }

    // Mode 0 is the career and 1 is survival. The check is an EXPECT because a fatal ASSERT cannot
    // be used in a function that returns a value. The menu returned belongs to the latest opening
    // only.
    WeaponMenu* open(int gameMode = 0) {
        state->gameMode = gameMode;
        EXPECT_TRUE(driver.startScreen("shack"));
        driver.step();
        return driver.find<WeaponMenu>();
    }

    // Gives null when the rack does not offer the gun, which one test uses as its check.
    WeaponButton* icon(int id) {
        for (WeaponButton* button : driver.findAll<WeaponButton>())
            if (button->getWeaponId() == id) return button;
        return nullptr;
    }

    void tapIcon(int id) {
        WeaponButton* button = icon(id);
        ASSERT_NE(button, nullptr) << "no icon for weapon " << id;
        tapMiddleOf(driver, button);
        driver.step();
    }

    void tap(Button* button) {
        ASSERT_NE(button, nullptr);
        tapMiddleOf(driver, button);
        driver.step();
    }

    nlohmann::json saved() const {
        // The save as it is once what the game handed over has landed.
        engine::UserDefault::finishWrites();
        std::ifstream in(driver.saveDir() + "/save.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
};

TEST_F(WeaponMenuTest, BuyingTheDualUziWith600LeavesAHundredChoosesItAndSaves) {
    // This static tells the shack which menu to go back to, and the last check of the test rests
    // on it.
    KMenu::prevMenuType = KMenu::KMENU_CAREER;
    state->money = 600;
    state->weaponUnlocked[1] = true;
    WeaponMenu* menu = open();
    ASSERT_NE(menu, nullptr);
    tapIcon(1);
    EXPECT_EQ(menu->getSelectedWeapon(), 1);
    // The two escaped bytes are the pound sign in UTF-8. The literal is split after them because a
    // hex escape takes in every hex digit that follows, and would swallow the 500.
    EXPECT_EQ(menu->getLabel()->getString(), "Dual Uzi    (\xC2\xA3"
                                             "500)");
    EXPECT_NE(menu->getUseButton()->getState(), Button::STATE_DISABLED);

    tap(menu->getUseButton());
    EXPECT_EQ(state->money, 100);
    EXPECT_TRUE(state->weaponBought[1]);
    EXPECT_EQ(state->tomSelectedWeaponId, 1);
    EXPECT_EQ(state->equippedWeaponId, 1);
    // The file is read before the next frame, so the purchase has to be handed over for saving by
    // the tap itself.
    nlohmann::json file = saved();
    EXPECT_EQ(file.value("money", -1), 100) << file.dump();
    EXPECT_EQ(file.value("weapon1Bought", false), true);
    driver.step();
    EXPECT_EQ(RunReport::runningScreenName(), "MainMenu") << "back to the hub that opened it";
}

TEST_F(WeaponMenuTest, WithTooLittleMoneyOrALockedGunTheBuyButtonStaysDisabled) {
    // One short of the price of 500.
    state->money = 499;
    state->weaponUnlocked[1] = true;
    WeaponMenu* menu = open();
    tapIcon(1);
    EXPECT_EQ(menu->getUseButton()->getState(), Button::STATE_DISABLED);
    tap(menu->getUseButton());
    EXPECT_EQ(state->money, 499);
    EXPECT_FALSE(state->weaponBought[1]);

    // Locked: a black silhouette, no name, no stats, nothing to buy, whatever the wallet holds.
    state->money = 100000;
    // The wallet is now full, so only the lock can keep the button disabled.
    tapIcon(2);
    EXPECT_EQ(menu->getSelectedWeapon(), 2);
    EXPECT_EQ(menu->getLabel()->getString(), "???");
    EXPECT_EQ(menu->visibleSegments(), 0);
    EXPECT_EQ(menu->getUseButton()->getState(), Button::STATE_DISABLED);
    EXPECT_EQ(icon(2)->getGameSprite()->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_EQ(icon(0)->getGameSprite()->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(WeaponMenuTest, GunsWithUnlimitedAmmunitionOfferNoAmmunition) {
    state->money = 100000;
    state->weaponUnlocked[6] = true;
    // Owned as well as unlocked, so that a missing purchase cannot be the reason the button is
    // disabled.
    state->weaponBought[6] = true;
    WeaponMenu* menu = open();
    for (int id : {0, 6}) {
        SCOPED_TRACE(id);
        tapIcon(id);
        EXPECT_EQ(menu->getAmmoButton()->getState(), Button::STATE_DISABLED);
        tap(menu->getAmmoButton());
        EXPECT_EQ(state->money, 100000);
    }
}

TEST_F(WeaponMenuTest, ShotgunAmmunitionAddsAQuarterCapsAtTheReserveAndTopsUpTheClip) {
    const WeaponData& shotgun = WeaponData::weaponData[2];
    // The figures below rest on this reserve: a quarter of 50 is 12.5, cut to 12.
    ASSERT_EQ(shotgun.maxReserve, 50);
    state->money = 1000;
    state->weaponUnlocked[2] = true;
    state->weaponBought[2] = true;
    state->weaponAmmoRemaining[2] = 20;
    state->weaponAmmoInClip[2] = 0;
    WeaponMenu* menu = open();
    tapIcon(2);
    tap(menu->getAmmoButton());
    // 12 in, and the empty clip filled from the reserve.
    EXPECT_EQ(state->money, 1000 - shotgun.ammoPrice);
    EXPECT_EQ(state->weaponAmmoInClip[2], shotgun.bulletsPerClip);
    // 20 + 12 makes 32 in reserve, and the clip's fill is then taken out of it.
    EXPECT_EQ(state->weaponAmmoRemaining[2], 20 + 12 - shotgun.bulletsPerClip);

    // 45 + 12 would be 57, so the cap of 50 takes effect. The clip starts full and draws nothing
    // from the reserve, which leaves the cap to be seen alone.
    state->weaponAmmoRemaining[2] = 45;
    state->weaponAmmoInClip[2] = shotgun.bulletsPerClip;
    tap(menu->getAmmoButton());
    EXPECT_EQ(state->weaponAmmoRemaining[2], 50);
    // Full: the button goes grey.
    driver.step();
    EXPECT_EQ(menu->getAmmoButton()->getState(), Button::STATE_DISABLED);
}

TEST_F(WeaponMenuTest, DraggingTheRackOverAnIconDoesNotSelectIt) {
    state->weaponUnlocked[3] = true;
    WeaponMenu* menu = open();
    WeaponButton* rifle = icon(3);
    ASSERT_NE(rifle, nullptr);
    // The icon's middle is worked out in its own space and converted, because the press needs
    // screen coordinates.
    engine::Size size = rifle->getGameSprite()->getCollisionBox().size;
    engine::Vec2 p = rifle->convertToWorldSpace({size.width / 2, size.height / 2});
    driver.press(p.x, p.y);
    driver.step();
    // Moving 30 to the left before lifting makes this a drag of the rack. Had it counted as a tap,
    // weapon 3 would be selected instead of 0.
    driver.drag(p.x - 30, p.y);
    driver.step();
    driver.release(p.x - 30, p.y);
    driver.step();
    EXPECT_EQ(menu->getSelectedWeapon(), 0);
}

TEST_F(WeaponMenuTest, TheRackOffersSurvivalGunsOnlyInSurvivalWhereTheCareerChoiceStays) {
    open(0);
    EXPECT_EQ(icon(5), nullptr);
    EXPECT_EQ(driver.findAll<WeaponButton>().size(), 6u);

    // The career choice is set to a gun other than 5, so that overwriting it with the survival
    // choice would show.
    state->tomSelectedWeaponId = 3;
    state->weaponUnlocked[3] = true;
    state->weaponBought[3] = true;
    state->weaponUnlocked[5] = true;
    state->weaponBought[5] = true;
    // Opening again builds a new rack for survival: the six career guns and three more.
    WeaponMenu* menu = open(1);
    EXPECT_EQ(driver.findAll<WeaponButton>().size(), 9u);
    tapIcon(5);
    tap(menu->getUseButton());
    EXPECT_EQ(state->survivalSelectedWeaponId, 5);
    EXPECT_EQ(state->tomSelectedWeaponId, 3);
}

TEST_F(WeaponMenuTest, TheChosenGunIsBroughtToTheMiddleOfTheScreen) {
    state->gameMode = 1;
    state->survivalSelectedWeaponId = 8;
    WeaponMenu* menu = open(1);
    WeaponButton* launcher = icon(8);
    ASSERT_NE(launcher, nullptr);
    EXPECT_EQ(menu->getSelectedWeapon(), 8);
    engine::Rect box = launcher->getGameSprite()->getCollisionBox();
    float centre = launcher->convertToWorldSpace({box.size.width / 2, 0}).x;
    float w = engine::Director::getInstance()->getVisibleSize().width;
    // The middle of the icon may stop less than 2 units left of the screen's middle, but not right
    // of it: on a width of 320, above 158 and up to 160.
    EXPECT_LE(centre, w / 2);
    EXPECT_GT(centre, w / 2 - 2);
}

} // namespace
