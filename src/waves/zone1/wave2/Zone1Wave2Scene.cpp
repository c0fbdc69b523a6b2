/*
 * Gives the second wave its row of factories, music and settings. The road is the one wave 1 uses;
 * the last number of the settings is 0.03 instead of 0.
 */
#include "waves/zone1/wave2/Zone1Wave2Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave2/Zone1Wave2BackgroundController.h"
#include "waves/zone1/wave2/Zone1Wave2EnemySpawner.h"
#include "world/SuburbanRoadController.h"

const WaveSceneRow Zone1Wave2Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone1Wave2BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave2EnemySpawner>,
    "music_level1_wave2.m4a",
    {{true, false, false, false, false}, {}, 0.03f},
    nullptr,
    nullptr};
