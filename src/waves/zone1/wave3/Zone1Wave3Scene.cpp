/*
 * Gives the third wave its row of factories, music and settings. The pair of 0.5 values is filled
 * in here, where waves 1 and 2 leave it empty.
 */
#include "waves/zone1/wave3/Zone1Wave3Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave3/Zone1Wave3BackgroundController.h"
#include "waves/zone1/wave3/Zone1Wave3EnemySpawner.h"
#include "world/SuburbanRoadController.h"

const WaveSceneRow Zone1Wave3Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone1Wave3BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave3EnemySpawner>,
    "music_level1_wave3.m4a",
    {{true, true, false, false, false}, {0.5f, 0.5f}, 0.03f},
    nullptr,
    nullptr};
