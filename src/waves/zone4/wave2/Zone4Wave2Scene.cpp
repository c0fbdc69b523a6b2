/*
 * Describes the scene of this wave as one row of makers and settings, with no code of its own.
 */
#include "waves/zone4/wave2/Zone4Wave2Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone4/wave2/Zone4Wave2BackgroundController.h"
#include "waves/zone4/wave2/Zone4Wave2EnemySpawner.h"
#include "waves/zone4/wave2/Zone4Wave2RoadController.h"

// The two nulls stand where wave 1 passes addRuinedCity and addExplosions; this wave adds neither.
const WaveSceneRow Zone4Wave2Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone4Wave2BackgroundController>,
    makeAs<RoadController, Zone4Wave2RoadController>,
    makeAs<EnemySpawner, Zone4Wave2EnemySpawner>,
    "music_level4_wave2.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
