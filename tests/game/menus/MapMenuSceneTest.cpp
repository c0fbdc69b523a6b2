// The career map: open zones are chosen by a tap and the tiny Tom walks the path to them.
#include "MenuTestHelpers.h"

#include "menus/MapLevel.h"
#include "menus/MapMenuScene.h"
#include "menus/MapTom.h"
#include "menus/WaveSelectScene.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks the career map by tapping zone icons and watching Tom's current and next waypoint as he
// walks. Zones and waypoints are numbered separately: zone 1 lies at waypoint 1, but zone 2 lies
// at waypoint 5. A tap on an open zone changes the chosen zone at once, while the walk takes many
// frames, so tests read the zone straight away and use walk() to follow Tom to his stop.
class MapMenuSceneTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Zones 0 to 2 are opened before the map starts, so its icons are built from this state.
        // Zones 3 and 4 stay locked for the tests that need a closed one.
        for (int zone = 0; zone <= 2; ++zone)
            state->levelUnlocked[zone] = true;
        ASSERT_TRUE(driver.startScreen("map"));
        driver.step();
    }

    // Hidden icons are found too, which lets a test ask whether the fifth zone's icon is visible.
    // An id without an icon gives null.
    MapLevel* icon(int zone) const {
        for (MapLevel* level : driver.findAll<MapLevel>())
            if (level->getLevelId() == zone) return level;
        return nullptr;
    }

    void tapZone(int zone) {
        MapLevel* level = icon(zone);
        ASSERT_NE(level, nullptr);
        engine::Vec2 at =
            level->convertToWorldSpace({level->getGameSprite()->getCollisionBox().getMidX(),
                                        level->getGameSprite()->getCollisionBox().getMidY()});
        driver.tap(at.x, at.y);
    }

    // The waypoints Tom stands on, in order, until he has stood still for a second.
    std::vector<int> walk() {
        MapTom* tom = driver.find<MapTom>();
        std::vector<int> stops{tom->getCurrentWaypoint()};
        for (int still = 0, frames = 0; still < 60 && frames < 2000; ++frames) {
            driver.step();
            if (tom->getCurrentWaypoint() != stops.back())
                stops.push_back(tom->getCurrentWaypoint());
            // Between waypoints the current and next differ, which resets the count. Only 60
            // frames in a row with both equal end the walk, so briefly passing a waypoint does not
            // cut it short.
            still = tom->getCurrentWaypoint() == tom->getNextWaypoint() ? still + 1 : 0;
        }
        return stops;
    }
};

TEST_F(MapMenuSceneTest, TappingALockedZoneChangesNothing) {
    tapZone(3);
    EXPECT_EQ(state->currentZone, 0);
    EXPECT_EQ(walk(), std::vector<int>{0});
    EXPECT_FALSE(icon(4)->isVisible()) << "the fifth zone hides until it opens";
}

TEST_F(MapMenuSceneTest, TomWalksThePathToTheZoneTapped) {
    tapZone(2);
    EXPECT_EQ(state->currentZone, 2);
    EXPECT_EQ(walk(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(driver.find<MapTom>()->getPosition(), MapTom::waypointPosition(5));
}

TEST_F(MapMenuSceneTest, AZoneBehindHimTurnsHimBackAtOnce) {
    tapZone(2);
    MapTom* tom = driver.find<MapTom>();
    // Waits until Tom has passed zone 1's waypoint, so that the next tap lies behind him.
    while (tom->getCurrentWaypoint() < 2)
        driver.step();
    driver.step(2);
    ASSERT_EQ(tom->getNextWaypoint(), 3) << "walking from 2 to 3";
    tapZone(1);
    driver.step();
    // The two ends of the leg change places, from 2 to 3 into 3 to 2. He turns around between them
    // and need not reach waypoint 3 first.
    EXPECT_EQ(tom->getCurrentWaypoint(), 3);
    EXPECT_EQ(tom->getNextWaypoint(), 2) << "heading back at once";
    std::vector<int> back = walk();
    EXPECT_EQ(back.back(), 1);
}

TEST_F(MapMenuSceneTest, OpenIconsBobAndLockedOnesStandStill) {
    driver.stepSeconds(1);
    EXPECT_NE(icon(0)->getBobOffset(), 0);
    EXPECT_EQ(icon(3)->getBobOffset(), 0);
    EXPECT_LE(std::abs(icon(0)->getBobOffset()), 3.1f);
}

TEST_F(MapMenuSceneTest, GoOpensTheWavesOfTheChosenZone) {
    tapZone(1);
    // Go is tapped without waiting for Tom to arrive, since the tap on the zone has already chosen
    // it.
    tapButton(driver, runningScreen<MapMenuScene>(driver)->getGoButton());
    driver.step(2);
    ASSERT_NE(runningScreen<WaveSelectScene>(driver), nullptr);
    EXPECT_EQ(state->currentZone, 1);
}

} // namespace
