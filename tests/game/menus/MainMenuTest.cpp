// The career hub: which signs work for a given save, and the entrance only when coming from the
// title.
#include "MenuTestHelpers.h"

#include "menus/AllyStore.h"
#include "menus/MapMenuScene.h"
#include "menus/MenuElement.h"
#include "menus/PencilOverlay.h"
#include "menus/SelectedGunOverlay.h"
#include "menus/WeaponMenu.h"
#include "state/GameState.h"

#include "engine/AudioEngine.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Kind = engine::AudioCall::Kind;

// Tests reach the hub in two ways: with the transition flag set, as the base fixture leaves it,
// the signs drop in and need time to land; with it cleared, everything is in place at once. hub()
// looks the layer up on each call, because every visit builds a new one, and gives null while
// another screen is running.
class MainMenuTest : public MenuFixture {
protected:
    MainMenu* hub() const { return runningScreen<MainMenu>(driver); }

    // Into the hub from the title, with the signs dropping in.
    void enterFromTitle() {
        ASSERT_TRUE(driver.startScreen("hub"));
        // Long enough for the entrance to finish; the signs take taps only after they have landed.
        driver.stepSeconds(1.5f);
        ASSERT_NE(hub(), nullptr);
    }

    // Counts starts and stops recorded since the last clearSounds(), so a caller clears the record
    // just before the stretch it wants to judge.
    int musicCalls() const {
        int n = 0;
        for (const engine::AudioCall& c : driver.sounds())
            if (c.kind == Kind::MUSIC_PLAY || c.kind == Kind::MUSIC_STOP) ++n;
        return n;
    }
};

TEST_F(MainMenuTest, AFreshGameHasOnlyTheMapOpen) {
    enterFromTitle();
    EXPECT_EQ(hub()->getGunShackButton()->getState(), Button::STATE_DISABLED);
    EXPECT_EQ(hub()->getAllyStoreButton()->getState(), Button::STATE_DISABLED);
    tapButton(driver, hub()->getGunShackButton());
    tapButton(driver, hub()->getAllyStoreButton());
    driver.step(2);
    ASSERT_NE(hub(), nullptr) << "a disabled sign leads nowhere";

    tapItem(driver, hub()->getMapItem());
    driver.step(2);
    EXPECT_NE(runningScreen<MapMenuScene>(driver), nullptr);
}

TEST_F(MainMenuTest, OnlyTheShacksOwnWeaponsOpenIt) {
    struct Case {
        int weapon;
        bool opens;
    };
    // Weapons 7 and 8 come from survival; only 1 to 5 stock the shack.
    for (Case c : {Case{7, false}, Case{8, false}, Case{6, false}, Case{1, true}, Case{5, true}}) {
        // Each case starts from a new save. Otherwise the unlock of weapon 1 would still be there
        // when weapon 5 is tried, and that case would pass without testing anything.
        state->initialSetup();
        state->weaponUnlocked[c.weapon] = true;
        // The hub is built after the unlock, so its sign is set up from the state of this case.
        driver.runLayer(MainMenu::create());
        driver.stepSeconds(1.5f);
        EXPECT_EQ(hub()->getGunShackButton()->getState() != Button::STATE_DISABLED, c.opens)
            << "weapon " << c.weapon;
    }
}

TEST_F(MainMenuTest, BackFromASubScreenShowsEverythingAtOnceAndKeepsTheMusic) {
    state->tomSelectedWeaponId = 3;
    enterFromTitle();
    tapItem(driver, hub()->getMapItem());
    driver.step(2);
    auto* map = runningScreen<MapMenuScene>(driver);
    ASSERT_NE(map, nullptr);
    driver.stepSeconds(1);
    // Cleared once the map is up, so musicCalls() covers the way back alone.
    driver.clearSounds();

    tapButton(driver, map->getBackButton());
    driver.step(2);
    ASSERT_NE(hub(), nullptr);
    // MenuElement is the form a sign has while it drops in, so finding none means the entrance was
    // skipped.
    EXPECT_TRUE(driver.findAll<MenuElement>().empty()) << "no sign drops in";
    EXPECT_NE(hub()->getMapItem()->getParent(), nullptr) << "the map sign is a button already";
    auto* gun = driver.find<SelectedGunOverlay>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->getPosition(), gun->getRestPosition());
    EXPECT_EQ(gun->getRestPosition(), SelectedGunOverlay::relativePosition[3]);
    auto* pencil = driver.find<PencilOverlay>();
    ASSERT_NE(pencil, nullptr);
    EXPECT_EQ(pencil->getGameSprite()->getFrameIndex(), 10);
    EXPECT_EQ(musicCalls(), 0) << "the hub's music goes on";
}

TEST_F(MainMenuTest, TheEntranceHidesTheGunUntilTheShackHasLanded) {
    ASSERT_TRUE(driver.startScreen("hub"));
    driver.step(2);
    auto* gun = driver.find<SelectedGunOverlay>();
    ASSERT_NE(gun, nullptr);
    // During the entrance the gun is moved away from its resting place by the offset for frame 0;
    // after 1.5 seconds that offset is gone.
    EXPECT_EQ(gun->getPosition(),
              gun->getRestPosition() + SelectedGunOverlay::weaponPositionAtFrame[0]);
    // The item already sits in a menu, but the menu itself has no parent yet and so is outside the
    // scene. That is why the check goes two levels up.
    EXPECT_EQ(hub()->getMapItem()->getParent()->getParent(), nullptr) << "not a button yet";
    driver.stepSeconds(1.5f);
    EXPECT_EQ(gun->getPosition(), gun->getRestPosition());
    EXPECT_NE(hub()->getMapItem()->getParent()->getParent(), nullptr);
    ASSERT_NE(driver.find<PencilOverlay>(), nullptr);
}

TEST_F(MainMenuTest, TheAllyButtonShowsThePicturesOfTheChosenAlliesOnly) {
    enterFromTitle();
    EXPECT_TRUE(hub()->getAllyStoreButton()->getChildren().size() == 1) << "its own picture only";

    state->selectedAllyHeavy = 2;
    state->selectedAllyLight = 6;
    // Without the entrance the signs are there from the first frame, so a single step is enough
    // before looking at the button.
    MainMenu::setDoTransition(false);
    driver.runLayer(MainMenu::create());
    driver.step();
    // One child is the button's own picture, as checked above, and each of the two chosen allies
    // adds one: 1 + 2 = 3.
    EXPECT_EQ(hub()->getAllyStoreButton()->getChildren().size(), 3u);
}

TEST_F(MainMenuTest, BackGoesToTheTitleAndTheNextVisitDropsTheSignsAgain) {
    enterFromTitle();
    tapItem(driver, hub()->getMapItem());
    driver.step(2);
    // Going to a sub-screen clears the flag, which makes the return quiet; leaving for the title
    // sets it again, as checked at the end.
    EXPECT_FALSE(MainMenu::getDoTransition());
    tapButton(driver, runningScreen<MapMenuScene>(driver)->getBackButton());
    driver.step(2);
    tapButton(driver, hub()->getBackButton());
    driver.step(2);
    EXPECT_NE(runningScreen<ModeSelectScene>(driver), nullptr);
    EXPECT_TRUE(MainMenu::getDoTransition());
    EXPECT_EQ(KMenu::prevMenuType, KMenu::KMENU_MODESELECT);
}

} // namespace

namespace {

// The gun shack and the ally store open from the hub and lead back to it, with no sign dropping in.
TEST_F(MainMenuTest, TheShackAndTheStoreOpenFromTheHubAndLeadBackToIt) {
    // Both unlocks come before the hub is built, since a fresh save leaves these two signs
    // disabled and taps on them do nothing.
    state->weaponUnlocked[1] = true;
    state->allyUnlocked[6] = true;
    enterFromTitle();
    tapButton(driver, hub()->getGunShackButton());
    driver.step(2);
    WeaponMenu* shack = runningScreen<WeaponMenu>(driver);
    ASSERT_NE(shack, nullptr);
    shack->backPressed();
    driver.step(2);
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(driver.findAll<MenuElement>().empty());

    tapButton(driver, hub()->getAllyStoreButton());
    driver.step(2);
    AllyStore* store = runningScreen<AllyStore>(driver);
    ASSERT_NE(store, nullptr);
    tapButton(driver, store->getBackButton());
    driver.step(2);
    ASSERT_NE(hub(), nullptr);
    EXPECT_TRUE(driver.findAll<MenuElement>().empty());
}

// Whichever gun is chosen, it hangs whole on the shack's back wall, above the sill and clear of
// the back button, where a player sees which gun they carry.
TEST(MainMenuGunTest, EveryGunHangsOnTheShacksWall) {
    // Each gun gets its own driver, so nothing on screen carries over from the one before; that is
    // why this is a plain TEST and not one on the fixture.
    for (int id = 0; id < 9; ++id) {
        SCOPED_TRACE(id);
        resetMenuStatics();
        // Must follow resetMenuStatics(), which sets the flag to true. With the entrance on, the
        // gun would still be away from its resting place after two steps.
        MainMenu::setDoTransition(false);
        HeadlessDriver driver;
        GameState::getInstance()->tomSelectedWeaponId = id;
        ASSERT_TRUE(driver.startScreen("hub"));
        driver.step(2);
        auto* gun = driver.find<SelectedGunOverlay>();
        MainMenu* hub = runningScreen<MainMenu>(driver);
        ASSERT_NE(gun, nullptr);
        ASSERT_NE(hub, nullptr);
        engine::Rect picture = gun->getGameSprite()->getBoundingBox();
        // The limits start inside out, so the first corner replaces all four of them.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        // All four corners are converted, because a gun hung at an angle can have its outermost
        // points at any of them; two opposite corners would give too small a box.
        for (engine::Vec2 corner : {engine::Vec2(picture.getMinX(), picture.getMinY()),
                                    engine::Vec2(picture.getMaxX(), picture.getMaxY()),
                                    engine::Vec2(picture.getMinX(), picture.getMaxY()),
                                    engine::Vec2(picture.getMaxX(), picture.getMinY())}) {
            engine::Vec2 at = gun->convertToWorldSpace(corner);
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
        }
        // The shack's picture at the screen's lower-left, its sill 35 to 47 points up.
        engine::Rect shack = hub->getGunShackButton()->getGameSprite()->getBoundingBox();
        EXPECT_GE(minX, shack.getMinX());
        EXPECT_LE(maxX, shack.getMaxX());
        // 47 is the upper edge of the sill, so the lowest corner of the gun may touch it but not
        // go below.
        EXPECT_GE(minY, 47);
        EXPECT_LE(maxY, shack.getMaxY() - 20) << "under the roof";
        engine::Vec2 back = hub->getBackButton()->getPosition();
        EXPECT_GT(minY, back.y + hub->getBackButton()->getGameSprite()->getContentSize().height);
    }
}

} // namespace
