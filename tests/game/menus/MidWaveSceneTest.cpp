// The mid-wave screen: who stands on the panel, the markers over its buttons, and the weapon the
// next wave starts with.
#include "MenuTestHelpers.h"

#include "harness/RunReport.h"
#include "menus/AllyStore.h"
#include "menus/MapMenuScene.h"
#include "menus/MidWaveScene.h"
#include "menus/Pages.h"
#include "menus/WeaponMenu.h"
#include "player/PlayableBase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>

namespace {

// Tests set the save first and then call open(), which puts up a new mid-wave screen with no wave
// played before it. The order matters, because the screen takes its party, markers and weapon from
// the state as it opens.
class MidWaveSceneTest : public MenuFixture {
protected:
    MidWaveScene* open() {
        driver.runLayer(MidWaveScene::create());
        driver.step();
        return runningScreen<MidWaveScene>(driver);
    }
};

TEST_F(MidWaveSceneTest, WithNoAlliesOnlyTomStandsAndBothAllyButtonsAreThere) {
    MidWaveScene* screen = open();
    // The party is counted by its PlayableBase objects: Tom alone gives 1, and one hired ally
    // makes it 2 in the test further down.
    EXPECT_EQ(driver.findAll<PlayableBase>().size(), 1u);
    EXPECT_NE(screen->getTom(), nullptr);
    EXPECT_EQ(screen->getHeavyAlly(), nullptr);
    EXPECT_NE(screen->getLightButton(), nullptr);
    EXPECT_NE(screen->getHeavyButton(), nullptr);
    EXPECT_TRUE(state->paused) << "the party stands still";
}

// Covers both sides of the ammunition limit and the order of the two markers: 198 of 300 is
// exactly 66 % and is marked, 199 is about 66.3 % and is not. With a new weapon and an empty
// reserve at once, the new-weapon marker wins.
TEST_F(MidWaveSceneTest, TheGunShackMarkerSaysNewWeaponOrLowAmmunition) {
    struct Case {
        int weapon;
        int reserve;
        bool newWeapon;
        const char* marker;
    };
    // The uzi holds 300 in reserve: 198 is 66 %.
    const Case cases[] = {
        {1, 198, false, "buyAmmoIcon"}, {1, 199, false, nullptr},
        {1, 0, true, "newIcon"},        {0, 0, false, nullptr}, // the pistol never runs out
        {6, 0, false, nullptr},                                 // nor does the laser rifle
    };
    for (const Case& c : cases) {
        // Every field a case depends on is written each time, since the state is shared by the
        // whole loop.
        state->tomSelectedWeaponId = c.weapon;
        state->weaponAmmoRemaining[c.weapon] = c.reserve;
        state->newWeapon = c.newWeapon;
        MidWaveScene* screen = open();
        const char* marker = screen->getMarker(screen->getWeaponButton());
        // A marker is a C string, so its text is compared with STREQ; EQ would compare addresses
        // and suits the null case alone.
        if (c.marker == nullptr)
            EXPECT_EQ(marker, nullptr) << c.weapon << " " << c.reserve;
        else
            EXPECT_STREQ(marker, c.marker) << c.weapon << " " << c.reserve;
    }
}

TEST_F(MidWaveSceneTest, HoldingAnAllyButtonGreysThatAllyUntilTheFingerLifts) {
    // The ally is unlocked, bought and chosen before the screen opens, so it is standing there
    // from the start.
    state->allyUnlocked[2] = state->allyPurchased[2] = true;
    state->selectedAllyHeavy = 2;
    MidWaveScene* screen = open();
    PlayableBase* heavy = screen->getHeavyAlly();
    ASSERT_NE(heavy, nullptr);
    EXPECT_EQ(driver.findAll<PlayableBase>().size(), 2u);

    const engine::Rect& box = screen->getHeavyButton()->getGameSprite()->getCollisionBox();
    engine::Vec2 at = screen->getHeavyButton()->convertToWorldSpace({box.getMidX(), box.getMidY()});
    // Press and release are sent separately because tapButton() makes a whole tap, while the
    // greyed state exists only as long as the finger is down.
    driver.press(at.x, at.y);
    driver.step();
    EXPECT_FALSE(heavy->getEnabled());
    EXPECT_TRUE(screen->getTom()->getEnabled());
    // The finger slides off the button before it lifts, so the release does not count as a tap and
    // the store stays closed, as the last check shows.
    driver.drag(5, 170);
    driver.release(5, 170);
    driver.step();
    EXPECT_TRUE(heavy->getEnabled());
    EXPECT_EQ(RunReport::runningScreenName(), "MidWaveScene");
}

TEST_F(MidWaveSceneTest, TomShowsHisCareerWeaponButTheNextWaveStartsWithTheOneInHand) {
    // The two weapons differ so that the swap can be seen: opening the screen puts 3 in the
    // equipped slot, and leaving it by the go button puts 0 back.
    state->tomSelectedWeaponId = 3;
    state->equippedWeaponId = 0;
    state->currentWave = 1;
    MidWaveScene* screen = open();
    EXPECT_EQ(state->equippedWeaponId, 3);
    tapButton(driver, screen->getGoButton());
    driver.step(2);
    EXPECT_EQ(RunReport::runningScreenName(), "Zone1Wave2Scene");
    EXPECT_EQ(state->equippedWeaponId, 0);
}

TEST_F(MidWaveSceneTest, BackGoesToTheMapWithTheWeaponInHandRestored) {
    state->tomSelectedWeaponId = 3;
    state->equippedWeaponId = 0;
    MidWaveScene* screen = open();
    tapButton(driver, screen->getBackButton());
    driver.step(2);
    EXPECT_NE(runningScreen<MapMenuScene>(driver), nullptr);
    // The back button restores the weapon just as the go button does; without that, the career
    // weapon shown on the panel would stay equipped.
    EXPECT_EQ(state->equippedWeaponId, 0);
}

TEST_F(MidWaveSceneTest, TheGunShackOpenedFromHereLeadsBackHereBeforeTheSameWave) {
    // Neither value is 0, so a trip through the shack that reset the progress would be noticed.
    state->currentZone = 1;
    state->currentWave = 2;
    MidWaveScene* screen = open();
    tapButton(driver, screen->getWeaponButton());
    driver.step(2);
    auto* shack = runningScreen<WeaponMenu>(driver);
    ASSERT_NE(shack, nullptr);
    shack->backPressed();
    driver.step(2);
    EXPECT_NE(runningScreen<MidWaveScene>(driver), nullptr);
    EXPECT_EQ(state->currentZone, 1);
    EXPECT_EQ(state->currentWave, 2);
}

TEST_F(MidWaveSceneTest, TheAllyButtonsOpenTheStoreOnTheirTabEvenWithNoAllyHired) {
    for (auto [light, tab] :
         {std::pair{true, Pages::TYPE_LIGHT}, std::pair{false, Pages::TYPE_HEAVY}}) {
        // The tab is first set to the opposite one, so the check passes only if the tap itself
        // changed it, not through a value left by the previous round.
        Pages::allyTypeToShow = light ? Pages::TYPE_HEAVY : Pages::TYPE_LIGHT;
        MidWaveScene* screen = open();
        tapButton(driver, light ? screen->getLightButton() : screen->getHeavyButton());
        driver.step(2);
        ASSERT_NE(runningScreen<AllyStore>(driver), nullptr);
        EXPECT_EQ(Pages::allyTypeToShow, tab);
    }
}

} // namespace
