/*
 * Fills the row that says what the scene builds for this wave. The entries go by position: the
 * first four pair a base type with the class to make, and the two nullptr at the end leave out the
 * extra set-up functions.
 */
#include "waves/zone1/wave4/Zone1Wave4Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave4/Zone1Wave4BackgroundController.h"
#include "waves/zone1/wave4/Zone1Wave4EnemySpawner.h"
#include "world/SuburbanRoadController.h"

const WaveSceneRow Zone1Wave4Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone1Wave4BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave4EnemySpawner>,
    "music_level1_wave4.m4a",
    {{true, true, false, false, false}, {0.5f, 0.5f}, 0.03f},
    nullptr,
    nullptr};
