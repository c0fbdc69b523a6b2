/*
 * Describes the scene of this wave as one row: which objects to make, the music, the pickup
 * settings and two functions that add extras. The makers are named here, not called, so the row
 * itself builds nothing.
 */
#include "waves/zone4/wave1/Zone4Wave1Scene.h"

#include "framework/GameArea.h"
#include "framework/VisualConstants.h"
#include "hud/Zone4StartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone4/wave1/Zone4Wave1BackgroundController.h"
#include "waves/zone4/wave1/Zone4Wave1EnemySpawner.h"
#include "waves/zone4/wave1/Zone4Wave1Explosions.h"
#include "waves/zone4/wave1/Zone4Wave1RoadController.h"

namespace {

// Starts two chains at the left edge: one from 16 above mid-height going up, one from y = 74 going
// down. The direction is set last because postConstruct resets it to 1.
void addExplosions(GameArea& area, std::vector<GameObject*>&) {
    constexpr int explosionZOrder = 4800;
    const std::pair<float, int> chains[] = {{VisualConstants::gameHeight * 0.5f + 16, 1}, {74, -1}};
    for (auto [y, direction] : chains) {
        Zone4Wave1Explosions* blast = Zone4Wave1Explosions::create();
        blast->setPosition(0, y);
        area.addChild(blast, explosionZOrder);
        blast->postConstruct();
        blast->setDirection(direction);
    }
}

} // namespace

const WaveSceneRow Zone4Wave1Scene::row = {
    makeAs<GameObject, Zone4StartNotification>,
    makeAs<BackgroundController, Zone4Wave1BackgroundController>,
    makeAs<RoadController, Zone4Wave1RoadController>,
    makeAs<EnemySpawner, Zone4Wave1EnemySpawner>,
    "music_level5_wave1.m4a",
    PickupSettings::everyKind(0.05f),
    addRuinedCity,
    addExplosions};
