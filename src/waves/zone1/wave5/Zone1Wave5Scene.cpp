#include "waves/zone1/wave5/Zone1Wave5Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave5/Zone1Wave5BackgroundController.h"
#include "waves/zone1/wave5/Zone1Wave5EnemySpawner.h"
#include "world/SuburbanRoadController.h"

const WaveSceneRow Zone1Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone1Wave5BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave5EnemySpawner>,
    "music_level1_wave5.m4a",
    {{true, true, false, false, false}, {0.5f, 0.5f}, 0.05f},
    nullptr,
    nullptr};
