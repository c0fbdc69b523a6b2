// The career waves, one row each: banner, scenery, script, music and extras.
#include "level/WaveScene.h"

#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyType.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "hud/WaveStartNotification.h"
#include "hud/Zone1StartNotification.h"
#include "hud/Zone2StartNotification.h"
#include "hud/Zone3StartNotification.h"
#include "hud/Zone4StartNotification.h"
#include "level/EnemySpawner.h"
#include "level/Zone1Wave1EnemySpawner.h"
#include "level/Zone1Wave2EnemySpawner.h"
#include "level/Zone1Wave3EnemySpawner.h"
#include "level/Zone1Wave4EnemySpawner.h"
#include "level/Zone1Wave5EnemySpawner.h"
#include "level/Zone2Wave1EnemySpawner.h"
#include "level/Zone2Wave2EnemySpawner.h"
#include "level/Zone2Wave3EnemySpawner.h"
#include "level/Zone2Wave4EnemySpawner.h"
#include "level/Zone2Wave5EnemySpawner.h"
#include "level/Zone3Wave1EnemySpawner.h"
#include "level/Zone3Wave2EnemySpawner.h"
#include "level/Zone3Wave3EnemySpawner.h"
#include "level/Zone3Wave4EnemySpawner.h"
#include "level/Zone3Wave5EnemySpawner.h"
#include "level/Zone4Wave1EnemySpawner.h"
#include "level/Zone4Wave1Explosions.h"
#include "level/Zone4Wave2EnemySpawner.h"
#include "level/Zone4Wave3EnemySpawner.h"
#include "level/Zone4Wave4EnemySpawner.h"
#include "level/Zone4Wave5EnemySpawner.h"
#include "world/ParallaxBackground.h"
#include "world/SuburbanRoadController.h"
#include "world/Zone1Wave1BackgroundController.h"
#include "world/Zone1Wave2BackgroundController.h"
#include "world/Zone1Wave3BackgroundController.h"
#include "world/Zone1Wave4BackgroundController.h"
#include "world/Zone1Wave5BackgroundController.h"
#include "world/Zone2Wave1BackgroundController.h"
#include "world/Zone2Wave1RoadController.h"
#include "world/Zone2Wave2BackgroundController.h"
#include "world/Zone2Wave2RoadController.h"
#include "world/Zone2Wave3BackgroundController.h"
#include "world/Zone2Wave4BackgroundController.h"
#include "world/Zone2Wave4RoadController.h"
#include "world/Zone2Wave5BackgroundController.h"
#include "world/Zone2Wave5RoadController.h"
#include "world/Zone3Wave1BackgroundController.h"
#include "world/Zone3Wave1RoadController.h"
#include "world/Zone3Wave2BackgroundController.h"
#include "world/Zone3Wave2RoadController.h"
#include "world/Zone3Wave3BackgroundController.h"
#include "world/Zone3Wave3RoadController.h"
#include "world/Zone3Wave4BackgroundController.h"
#include "world/Zone3Wave4RoadController.h"
#include "world/Zone3Wave5BackgroundController.h"
#include "world/Zone4Wave1BackgroundController.h"
#include "world/Zone4Wave1RoadController.h"
#include "world/Zone4Wave2BackgroundController.h"
#include "world/Zone4Wave2RoadController.h"
#include "world/Zone4Wave3BackgroundController.h"
#include "world/Zone4Wave3RoadController.h"
#include "world/Zone4Wave4BackgroundController.h"
#include "world/Zone4Wave4RoadController.h"
#include "world/Zone4Wave5BackgroundController.h"
#include "world/Zone4Wave5RoadController.h"
#include "world/Zone5Wave1BackgroundController.h"

#include <array>

namespace {

// Gives each row a plain function returning Base*. T::create cannot be stored directly where it
// returns T*, because a pointer to such a function does not convert to one returning Base*, even
// when T derives from Base. The conversion happens on the returned object instead, which needs T's
// full definition and so its header above. Nothing is built until a scene calls the pointer.
template <typename Base, typename T> Base* made() {
    return T::create();
}

// Makes one backdrop, attaches it to the area and returns it, so that a caller can measure it or
// change it further. The area must outlive the set-up, and the caller of the row's function must
// run postConstruct on what is queued here.
ParallaxBackground* addBackdrop(GameArea& area, const char* sheet, const char* frame, float x,
                                float y, std::vector<GameObject*>& lateSetUp) {
    ParallaxBackground* backdrop = ParallaxBackground::create();
    // The frame is set before anything else because callers may read the sprite's content size as
    // soon as this returns.
    backdrop->getGameSprite()->setSprite(sheet, frame, 1);
    // With the anchor at the top-left corner, x is the picture's left edge and y its top edge,
    // whatever the size of the frame.
    backdrop->getGameSprite()->setAnchorPoint({0, 1});
    backdrop->setPosition(x, y);
    // Order 0 is below the scenery, which WaveScene adds at 1000, and Tom, who is added at 3000.
    area.addChild(backdrop, 0);
    // postConstruct is not called here: backdrops are made before Tom and the scenery, and the
    // queue is worked through after those are set up.
    lateSetUp.push_back(backdrop);
    return backdrop;
}

void addBridgeBackdrop(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    // The left edge starts at the area's origin, and the top edge is at 193.
    addBackdrop(area, "level_zone2_wave3", "bridgeBackdrop", 0, 193, lateSetUp);
}

void addRooftopBackdrop(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    // Starting at -200 puts the left edge 200 units before the area's origin, so the picture
    // already reaches past that side.
    addBackdrop(area, "level_zone3_wave5", "rooftopBackdrop", -200, 180, lateSetUp);
}

// Lays two copies of one picture side by side. Neither has its movement ratio changed here, so
// both slide at the same default rate and stay joined.
void addRuinedCity(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    ParallaxBackground* first =
        addBackdrop(area, "level_zone4_wave1", "ruinedCityBackground", 0, 180, lateSetUp);
    // The width comes from the first copy's loaded frame, so the first copy must be made before
    // the second can be placed.
    float width = first->getGameSprite()->getContentSize().width;
    // One unit of overlap covers the seam. With a width of 480 the second copy starts at 479 and
    // ends at 959, one unit short of two full widths.
    addBackdrop(area, "level_zone4_wave1", "ruinedCityBackground", width - 1, 180, lateSetUp);
}

// Starts two chains of blasts that run in opposite directions. The queue parameter is unnamed
// because each blast gets its postConstruct right here; it has to stay in the signature to match
// the row's function pointer.
void addExplosions(GameArea& area, std::vector<GameObject*>&) {
    // Above areaZOrder (3000), so the blasts are drawn over Tom and the escorts.
    constexpr int explosionZOrder = 4800;
    // Each pair is a height and a direction. For a gameHeight of 320 the first chain runs at 320 *
    // 0.5 + 16 = 176 with direction 1, and the second at 74 with direction -1.
    const std::pair<float, int> chains[] = {{VisualConstants::gameHeight * 0.5f + 16, 1}, {74, -1}};
    for (auto [y, direction] : chains) {
        Zone4Wave1Explosions* blast = Zone4Wave1Explosions::create();
        blast->setPosition(0, y);
        area.addChild(blast, explosionZOrder);
        blast->postConstruct();
        // The direction follows postConstruct, so nothing done there can overwrite it.
        blast->setDirection(direction);
    }
}

// The last zone has no script: its five mechs stand ready from the start.
void addFinalMechs(GameArea& area, std::vector<GameObject*>&) {
    // The places form a wedge pointing left around y = 50: one mech at x = 400, two at 450 set 10
    // above and below, and two at 500 set 20 above and below.
    const engine::Vec2 mechs[] = {{400, 50}, {450, 60}, {450, 40}, {500, 70}, {500, 30}};
    for (engine::Vec2 at : mechs) {
        EnemyMechPaws* mech = EnemyMechPaws::create();
        mech->setPosition(at);
        area.addChild(mech);
        // Each mech is positioned and attached before its postConstruct, and is complete when it
        // is announced below.
        mech->postConstruct();
        // This wave's row creates no spawner, so each mech is announced by hand, with its type and
        // the place where it stands.
        EnemySpawner::notifySpawn(EnemyType::MECH_PAWS, at);
    }
}

// Rows are filled by position: zone and wave from 0, banner, background, road, spawner, music,
// backdrops, extras. Zones 0 to 3 have five waves each and zone 4 has one, which gives 21. A null
// road, spawner, backdrop or extras entry means the wave has none: {2, 4} has no road and {4, 0}
// no spawner. When adding a wave, raise the array size too: a row too many does not compile, while
// a size too large leaves zeroed rows with null makers at the end.
const std::array<WaveSceneRow, 21> rows = {{
    {0, 0, made<GameObject, Zone1StartNotification>,
     made<BackgroundController, Zone1Wave1BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone1Wave1EnemySpawner>,
     "music_level1_wave1.m4a", nullptr, nullptr},
    {0, 1, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone1Wave2BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone1Wave2EnemySpawner>,
     "music_level1_wave2.m4a", nullptr, nullptr},
    {0, 2, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone1Wave3BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone1Wave3EnemySpawner>,
     "music_level1_wave3.m4a", nullptr, nullptr},
    {0, 3, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone1Wave4BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone1Wave4EnemySpawner>,
     "music_level1_wave4.m4a", nullptr, nullptr},
    {0, 4, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone1Wave5BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone1Wave5EnemySpawner>,
     "music_level1_wave5.m4a", nullptr, nullptr},
    {1, 0, made<GameObject, Zone2StartNotification>,
     made<BackgroundController, Zone2Wave1BackgroundController>,
     made<RoadController, Zone2Wave1RoadController>, made<EnemySpawner, Zone2Wave1EnemySpawner>,
     "music_level2_wave1.m4a", nullptr, nullptr},
    {1, 1, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone2Wave2BackgroundController>,
     made<RoadController, Zone2Wave2RoadController>, made<EnemySpawner, Zone2Wave2EnemySpawner>,
     "music_level2_wave2.m4a", nullptr, nullptr},
    {1, 2, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone2Wave3BackgroundController>,
     made<RoadController, SuburbanRoadController>, made<EnemySpawner, Zone2Wave3EnemySpawner>,
     "music_level2_wave3.m4a", addBridgeBackdrop, nullptr},
    {1, 3, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone2Wave4BackgroundController>,
     made<RoadController, Zone2Wave4RoadController>, made<EnemySpawner, Zone2Wave4EnemySpawner>,
     "music_level2_wave4.m4a", nullptr, nullptr},
    {1, 4, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone2Wave5BackgroundController>,
     made<RoadController, Zone2Wave5RoadController>, made<EnemySpawner, Zone2Wave5EnemySpawner>,
     "music_level2_wave5.m4a", nullptr, nullptr},
    {2, 0, made<GameObject, Zone3StartNotification>,
     made<BackgroundController, Zone3Wave1BackgroundController>,
     made<RoadController, Zone3Wave1RoadController>, made<EnemySpawner, Zone3Wave1EnemySpawner>,
     "music_level3_wave1.m4a", nullptr, nullptr},
    {2, 1, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone3Wave2BackgroundController>,
     made<RoadController, Zone3Wave2RoadController>, made<EnemySpawner, Zone3Wave2EnemySpawner>,
     "music_level3_wave2.m4a", nullptr, nullptr},
    {2, 2, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone3Wave3BackgroundController>,
     made<RoadController, Zone3Wave3RoadController>, made<EnemySpawner, Zone3Wave3EnemySpawner>,
     "music_level3_wave3.m4a", nullptr, nullptr},
    {2, 3, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone3Wave4BackgroundController>,
     made<RoadController, Zone3Wave4RoadController>, made<EnemySpawner, Zone3Wave4EnemySpawner>,
     "music_level3_wave4.m4a", nullptr, nullptr},
    {2, 4, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone3Wave5BackgroundController>, nullptr,
     made<EnemySpawner, Zone3Wave5EnemySpawner>, "music_level3_wave5.m4a", addRooftopBackdrop,
     nullptr},
    {3, 0, made<GameObject, Zone4StartNotification>,
     made<BackgroundController, Zone4Wave1BackgroundController>,
     made<RoadController, Zone4Wave1RoadController>, made<EnemySpawner, Zone4Wave1EnemySpawner>,
     "music_level5_wave1.m4a", addRuinedCity, addExplosions},
    {3, 1, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone4Wave2BackgroundController>,
     made<RoadController, Zone4Wave2RoadController>, made<EnemySpawner, Zone4Wave2EnemySpawner>,
     "music_level4_wave2.m4a", nullptr, nullptr},
    {3, 2, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone4Wave3BackgroundController>,
     made<RoadController, Zone4Wave3RoadController>, made<EnemySpawner, Zone4Wave3EnemySpawner>,
     "music_level4_wave3.m4a", nullptr, nullptr},
    {3, 3, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone4Wave4BackgroundController>,
     made<RoadController, Zone4Wave4RoadController>, made<EnemySpawner, Zone4Wave4EnemySpawner>,
     "music_level4_wave4.m4a", nullptr, nullptr},
    {3, 4, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone4Wave5BackgroundController>,
     made<RoadController, Zone4Wave5RoadController>, made<EnemySpawner, Zone4Wave5EnemySpawner>,
     "music_level4_wave5.m4a", addRuinedCity, nullptr},
    {4, 0, made<GameObject, WaveStartNotification>,
     made<BackgroundController, Zone5Wave1BackgroundController>,
     made<RoadController, SuburbanRoadController>, nullptr, "music_level5_wave1.m4a",
     nullptr, addFinalMechs},
}};

} // namespace

// Finds the row whose zone and wave both match, both counted from 0. For (2, 4) it passes the ten
// rows of zones 0 and 1 and four of zone 2, then returns the fifteenth. The pointer leads into the
// constant table, so it stays valid while the program runs and must not be deleted.
const WaveSceneRow* WaveScene::rowFor(int zone, int wave) {
    // The first match wins, so a second row with the same zone and wave would never be reached.
    for (const WaveSceneRow& row : rows)
        if (row.zone == zone && row.wave == wave) return &row;
    // A pair outside the table, such as (4, 1), gives null, which the caller has to check before
    // using the row.
    return nullptr;
}
