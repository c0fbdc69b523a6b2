// Pictures of the allies for a look by eye; they land in screenshots/ of the build folder.
#include "game/allies/AllyFixture.h"

#include "game/hud/HudTestHelpers.h"

namespace {

class AllyScreenshotTest : public AllyTest {
protected:
    void shoot(const std::string& name) { saveScreenshot(driver, name); }
};

TEST_F(AllyScreenshotTest, TheTenAlliesSideBySide) {
    level = driver.runTestLevel([&](TestLevel& built) {
        for (int id = 1; id <= 10; ++id) {
            // Two rows of five, 62 points apart: ids 1 to 5 stand at x 8 to 256 in the upper row,
            // and 6 starts again at 8 in the lower.
            float x = 8 + static_cast<float>((id - 1) % 5) * 62;
            float y = id <= 5 ? 100 : 20;
            built.add(AllyFactory::getPlayableFromId(id), x, y, 3000);
        }
    });
    run(10);
    shoot("allies_lineup");
}

TEST_F(AllyScreenshotTest, EachAllyPlayedByThePlayerFiring) {
    for (int id = 1; id <= 10; ++id) {
        SCOPED_TRACE(id);
        startAsPlayer(id);
        state->scrollSpeed = 1;
        cat(230, 50);
        driver.press(230, 80);
        // Bhavani's orb needs its charge: 8 frames at 12 a second are 40 steps.
        run(id == 8 ? 40 : 6);
        // These two fire on letting go, so the finger lifts before the picture; the others are
        // taken still held.
        if (id == 2 || id == 8) driver.release(230, 80);
        run(id == 10 ? 24 : 4);
        shoot("allies_playable_" + std::to_string(id));
        driver.release(230, 80);
    }
}

TEST_F(AllyScreenshotTest, AWaveWithBothEscortsTheHeavyOneMidVolley) {
    state->selectedAllyHeavy = 3;
    state->selectedAllyLight = 1;
    ASSERT_TRUE(driver.startScreen("wave:1-2"));
    driver.step(400);
    tapHeavy();
    driver.step(40);
    shoot("allies_wave_grusha_nicholas");

    state->selectedAllyHeavy = 9;
    state->selectedAllyLight = 10;
    // The new picks count from this start on, since a wave reads them when it is built.
    ASSERT_TRUE(driver.startScreen("wave:2-1"));
    driver.step(500);
    tapHeavy();
    driver.step(60);
    shoot("allies_wave_dirk_mrsjohnson");
    // Put back because GameState also serves tests outside this fixture.
    state->selectedAllyHeavy = -1;
    state->selectedAllyLight = -1;
}

} // namespace
