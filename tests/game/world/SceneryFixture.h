#pragma once

#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "level/Level.h"
#include "state/GameState.h"
#include "world/BackgroundController.h"
#include "world/BackgroundSection.h"
#include "world/ParallaxBackground.h"
#include "world/RoadController.h"
#include "world/RoadSection.h"

#include <algorithm>
#include <vector>

// A wave's scenery on a bare test screen: the background and road controllers added to the area
// as a wave scene adds them, the world moving at `scrollSpeed`, and an odometer that moves with
// the world so a test can tell how far it has scrolled.
struct Scenery {
    BackgroundController* background = nullptr;
    RoadController* road = nullptr;
    ParallaxBackground* odometer = nullptr;
    int endCallsBefore = 0;

    // The spawner's measure: the distance of the right edge of the screen into the wave.
    float distance() const { return 320 - odometer->getPositionX(); }
    int endCalls() const { return Level::getEndLevelCalls() - endCallsBefore; }
};

inline Scenery runScenery(HeadlessDriver& driver, BackgroundController* background,
                          RoadController* road, float scrollSpeed) {
    Scenery s;
    s.background = background;
    s.road = road;
    driver.runTestLevel([&](TestLevel& level) {
        // Registered first, so it moves before the pieces in every frame, as they do.
        s.odometer = ParallaxBackground::create();
        s.odometer->setMovementRatio(1);
        level.add(s.odometer, 0, 0);
        if (background != nullptr) level.add(background, 0, 0, 1000);
        if (road != nullptr) level.add(road, 0, 0, 1000);
        GameState::getInstance()->scrollSpeed = scrollSpeed;
    });
    s.endCallsBefore = Level::getEndLevelCalls();
    return s;
}

// Background pieces from left to right.
inline std::vector<BackgroundSection*> backgroundPieces(const HeadlessDriver& driver) {
    std::vector<BackgroundSection*> all = driver.findAll<BackgroundSection>();
    std::sort(all.begin(), all.end(), [](BackgroundSection* a, BackgroundSection* b) {
        return a->getPositionX() < b->getPositionX();
    });
    return all;
}

inline std::vector<RoadSection*> roadPieces(const HeadlessDriver& driver) {
    std::vector<RoadSection*> all = driver.findAll<RoadSection>();
    std::sort(all.begin(), all.end(),
              [](RoadSection* a, RoadSection* b) { return a->getPositionX() < b->getPositionX(); });
    return all;
}
