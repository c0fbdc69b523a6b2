// The career as one chain of screens: a won wave leads through the tally and the mid-wave screen
// into the next wave, a lost one back to the shack or the map.
#include "MenuTestHelpers.h"

#include "framework/GameArea.h"
#include "harness/RunReport.h"
#include "hud/WaveClearUi.h"
#include "hud/YouDied.h"
#include "level/Level.h"
#include "menus/CutsceneScene.h"
#include "menus/MapMenuScene.h"
#include "menus/MidWaveScene.h"
#include "player/PlayableBase.h"

#include <gtest/gtest.h>

namespace {

// The fixture keeps the state object from the base and adds the one static flag that the screens
// share. Tests start a wave by name, end it through Level::endLevel() or die(), then tap through
// the screens and compare the running screen's name.
class CareerChainTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The flag is static and outlives a test, so it is set here; the retry test needs it true
        // at the start to show that the way out of the death screen clears it.
        MidWaveScene::showCutscene = true;
    }

    std::string screen() const { return RunReport::runningScreenName(); }

    void start(const std::string& wave) {
        ASSERT_TRUE(driver.startScreen(wave));
        driver.step(2);
    }

    // The player's character takes a fatal hit; the death screen follows.
    YouDied* die() {
        // The first PlayableBase found is taken as the player's character, so this relies on the
        // order in which GameArea lists them.
        std::vector<PlayableBase*> party = GameArea::childrenOfKind<PlayableBase>();
        EXPECT_FALSE(party.empty());
        // An ASSERT macro cannot be used in a function that returns a value, so the empty party is
        // reported above and left here by hand.
        if (party.empty()) return nullptr;
        party.front()->dealDamage(GameState::PLAYER_MAX_HEALTH);
        EXPECT_TRUE(stepUntil(driver, [this] { return driver.find<YouDied>() != nullptr; }));
        return driver.find<YouDied>();
    }
};

TEST_F(CareerChainTest, AWonWaveContinuesThroughTheMidWaveScreenIntoTheNext) {
    start("wave:1-1");
    Level::endLevel();
    driver.step();
    auto* tally = driver.find<WaveClearUi>();
    ASSERT_NE(tally, nullptr);
    driver.tap(160, 100); // skips the count
    ASSERT_TRUE(stepUntil(
        driver, [tally] { return tally->getContinueButton()->getState() == Button::STATE_UP; }));
    tapButton(driver, tally->getContinueButton());
    driver.step(2);
    ASSERT_EQ(screen(), "MidWaveScene");
    // Zones and waves count from 0 in the state but from 1 in names: winning wave:1-1 gives zone
    // 0, wave 1, and the go button then opens Zone1Wave2Scene.
    EXPECT_EQ(state->currentZone, 0);
    EXPECT_EQ(state->currentWave, 1);

    tapButton(driver, runningScreen<MidWaveScene>(driver)->getGoButton());
    driver.step(2);
    EXPECT_EQ(screen(), "Zone1Wave2Scene");
}

TEST_F(CareerChainTest, AfterADeathTheShackLeadsBackIntoTheSameWaveWithoutItsVideo) {
    start("wave:2-1");
    YouDied* panel = die();
    ASSERT_NE(panel, nullptr);
    tapButton(driver, panel->getFirstButton());
    driver.step(2);
    ASSERT_EQ(screen(), "MidWaveScene");
    EXPECT_FALSE(MidWaveScene::showCutscene);

    driver.clearSounds();
    // Taking the value before the tap makes the check independent of any video that start() may
    // have played.
    std::string videoBefore = driver.activity().getLastVideo();
    tapButton(driver, runningScreen<MidWaveScene>(driver)->getGoButton());
    driver.step(2);
    EXPECT_EQ(screen(), "Zone2Wave1Scene") << "no entry video on the retry";
    EXPECT_EQ(driver.activity().getLastVideo(), videoBefore);
    EXPECT_TRUE(MidWaveScene::showCutscene) << "the next go may play it again";
}

TEST_F(CareerChainTest, AfterADeathTheMapButtonLeadsToTheMap) {
    start("wave:1-3");
    YouDied* panel = die();
    ASSERT_NE(panel, nullptr);
    tapButton(driver, panel->getSecondButton());
    driver.step(2);
    EXPECT_EQ(screen(), "MapMenuScene");
    EXPECT_EQ(state->money, 0) << "the lost wave's money is gone";
}

} // namespace
