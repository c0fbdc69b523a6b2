/*
 * Describes the scene of this wave as one row of makers and settings, with no code of its own.
 */
#include "waves/zone4/wave3/Zone4Wave3Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone4/wave3/Zone4Wave3BackgroundController.h"
#include "waves/zone4/wave3/Zone4Wave3EnemySpawner.h"
#include "waves/zone4/wave3/Zone4Wave3RoadController.h"

// The two nulls stand where wave 1 passes addRuinedCity and addExplosions; this wave adds neither.
const WaveSceneRow Zone4Wave3Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone4Wave3BackgroundController>,
    makeAs<RoadController, Zone4Wave3RoadController>,
    makeAs<EnemySpawner, Zone4Wave3EnemySpawner>,
    "music_level4_wave3.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
