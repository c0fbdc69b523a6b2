#include "waves/zone4/wave5/Zone4Wave5Scene.h"

#include "hud/WaveStartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone4/wave5/Zone4Wave5BackgroundController.h"
#include "waves/zone4/wave5/Zone4Wave5EnemySpawner.h"
#include "waves/zone4/wave5/Zone4Wave5RoadController.h"

const WaveSceneRow Zone4Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone4Wave5BackgroundController>,
    makeAs<RoadController, Zone4Wave5RoadController>,
    makeAs<EnemySpawner, Zone4Wave5EnemySpawner>,
    "music_level4_wave5.m4a",
    {{true, true, true, true, true}, {10, 1, 2, 2, 2}, 0.05f},
    addRuinedCity,
    nullptr};
