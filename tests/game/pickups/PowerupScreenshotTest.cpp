// Pictures of a real wave with a crate and its hint, and of each powerup in the middle of its
// show, for a look by eye; they land in screenshots/ of the build folder.
#include "game/hud/HudTestHelpers.h"
#include "support/HeadlessDriver.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "level/LevelSceneFactory.h"
#include "menus/Button.h"
#include "pickups/CrateBase.h"
#include "pickups/DubstepSunglasses.h"
#include "pickups/HealthCrate.h"
#include "pickups/ILikeTrains.h"
#include "pickups/PowerupBar.h"
#include "pickups/PowerupType.h"
#include "pickups/PugBomb.h"
#include "state/GameState.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PowerupScreenshotTest : public ::testing::Test {
protected:
    void shoot(const std::string& name) { saveScreenshot(driver, name); }
    void pressSlot(PowerupBar* bar, int slot) { tapMiddleOf(driver, bar->getSlotButton(slot)); }

    // Steps until `seen` holds, then `more` frames into the show.
    void into(const std::function<bool()>& seen, int more) {
        for (int i = 0; i < 120 && !seen(); ++i)
            driver.step();
        ASSERT_TRUE(seen());
        driver.step(more);
    }

    HeadlessDriver driver;
};

} // namespace

TEST_F(PowerupScreenshotTest, ACrateWithItsHintAndEachPowerupMidShow) {
    engine::FileUtils::getInstance()->setStrictAssets(true);
    GameState* state = GameState::getInstance();
    state->currentZone = 1;
    state->powerupHeld[0] = PowerupType::POWERUP_PUG;
    state->powerupHeld[1] = PowerupType::POWERUP_DUBSTEP;
    state->powerupHeld[2] = PowerupType::POWERUP_TRAINS;
    driver.runScene(LevelSceneFactory::getLevelScene(1, 0));
    // Past the start banner: the wave is under way.
    driver.step(150);
    ASSERT_TRUE(state->waveInProgress);
    CrateBase::drop(HealthCrate::create(), {230, 70}, 2929);
    driver.step(20);
    shoot("crate_hint");

    PowerupBar* bar = driver.find<PowerupBar>();
    ASSERT_NE(bar, nullptr);
    pressSlot(bar, 0);
    driver.step(4);
    shoot("powerup_flash");
    into([&] { return driver.find<PugBomb>() != nullptr; }, 50);
    shoot("powerup_pug");
    driver.step(200);

    pressSlot(bar, 1);
    into([&] { return driver.find<DubstepSunglasses>() != nullptr; }, 70);
    shoot("powerup_sunglasses");
    driver.step(200);

    pressSlot(bar, 2);
    into([&] { return driver.find<ILikeTrains>() != nullptr; }, 28);
    shoot("powerup_train");
    driver.step(120);
    EXPECT_FALSE(state->paused);
    EXPECT_TRUE(engine::FileUtils::getInstance()->getMissing().empty());
}
