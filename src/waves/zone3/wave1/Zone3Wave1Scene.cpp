#include "waves/zone3/wave1/Zone3Wave1Scene.h"

#include "hud/Zone3StartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone3/wave1/Zone3Wave1BackgroundController.h"
#include "waves/zone3/wave1/Zone3Wave1EnemySpawner.h"
#include "waves/zone3/wave1/Zone3Wave1RoadController.h"

namespace {

// The lobby walls hang a little under the top of the screen; the ceiling shows above them.
void addLobbyCeiling(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBackdrop(area, "level_zone3_wave1", "lobbyCeiling", 0, 180, lateSetUp);
}

} // namespace

const WaveSceneRow Zone3Wave1Scene::row = {
    makeAs<GameObject, Zone3StartNotification>,
    makeAs<BackgroundController, Zone3Wave1BackgroundController>,
    makeAs<RoadController, Zone3Wave1RoadController>,
    makeAs<EnemySpawner, Zone3Wave1EnemySpawner>,
    "music_level3_wave1.m4a",
    PickupSettings::everyKind(0.05f),
    addLobbyCeiling,
    nullptr};
