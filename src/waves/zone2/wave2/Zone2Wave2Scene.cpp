/*
 * Puts the wave together from its own street, cats and road, with everyKind(0.03f) for the
 * pickups. It needs no extra set-up function, hence nullptr in both closing places.
 */
#include "waves/zone2/wave2/Zone2Wave2Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone2/wave2/Zone2Wave2BackgroundController.h"
#include "waves/zone2/wave2/Zone2Wave2EnemySpawner.h"
#include "waves/zone2/wave2/Zone2Wave2RoadController.h"

const WaveSceneRow Zone2Wave2Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone2Wave2BackgroundController>,
    makeAs<RoadController, Zone2Wave2RoadController>,
    makeAs<EnemySpawner, Zone2Wave2EnemySpawner>,
    "music_level2_wave2.m4a",
    PickupSettings::everyKind(0.03f),
    nullptr,
    nullptr};
