#include "waves/zone2/wave4/Zone2Wave4Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone2/wave4/Zone2Wave4BackgroundController.h"
#include "waves/zone2/wave4/Zone2Wave4EnemySpawner.h"
#include "waves/zone2/wave4/Zone2Wave4RoadController.h"

namespace {

// A boss bar without a boss: it stays where it is made, off screen.
void addIdleBossBar(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBossHealthBar(area, lateSetUp, false);
}

} // namespace

const WaveSceneRow Zone2Wave4Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone2Wave4BackgroundController>,
    makeAs<RoadController, Zone2Wave4RoadController>,
    makeAs<EnemySpawner, Zone2Wave4EnemySpawner>,
    "music_level2_wave4.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    addIdleBossBar};
