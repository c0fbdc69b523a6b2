/*
 * Gives the first wave its row of factories, music and settings. It opens with the zone's own
 * notification, where waves 2 and 3 use the plain wave one.
 */
#include "waves/zone1/wave1/Zone1Wave1Scene.h"

#include "hud/Zone1StartNotification.h"
#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"
#include "waves/zone1/wave1/Zone1Wave1EnemySpawner.h"
#include "world/SuburbanRoadController.h"

const WaveSceneRow Zone1Wave1Scene::row = {
    makeAs<GameObject, Zone1StartNotification>,
    makeAs<BackgroundController, Zone1Wave1BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave1EnemySpawner>,
    "music_level1_wave1.m4a",
    {{true, true, false, false, false}, {}, 0.0f},
    nullptr,
    nullptr};
