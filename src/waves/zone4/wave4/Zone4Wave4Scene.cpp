/*
 * Describes the scene of this wave as one row of makers and settings, with no code of its own.
 */
#include "waves/zone4/wave4/Zone4Wave4Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone4/wave4/Zone4Wave4BackgroundController.h"
#include "waves/zone4/wave4/Zone4Wave4EnemySpawner.h"
#include "waves/zone4/wave4/Zone4Wave4RoadController.h"

// The two nulls stand where wave 1 passes addRuinedCity and addExplosions; this wave adds neither.
const WaveSceneRow Zone4Wave4Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone4Wave4BackgroundController>,
    makeAs<RoadController, Zone4Wave4RoadController>,
    makeAs<EnemySpawner, Zone4Wave4EnemySpawner>,
    "music_level4_wave4.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
