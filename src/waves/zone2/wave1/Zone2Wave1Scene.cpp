/*
 * Sets up the first wave of zone 2. It opens with Zone2StartNotification where the zone's later
 * waves use WaveStartNotification, and it brings its own road in place of SuburbanRoadController.
 */
#include "waves/zone2/wave1/Zone2Wave1Scene.h"

#include "hud/Zone2StartNotification.h"
#include "waves/zone2/wave1/Zone2Wave1BackgroundController.h"
#include "waves/zone2/wave1/Zone2Wave1EnemySpawner.h"
#include "waves/zone2/wave1/Zone2Wave1RoadController.h"

const WaveSceneRow Zone2Wave1Scene::row = {
    makeAs<GameObject, Zone2StartNotification>,
    makeAs<BackgroundController, Zone2Wave1BackgroundController>,
    makeAs<RoadController, Zone2Wave1RoadController>,
    makeAs<EnemySpawner, Zone2Wave1EnemySpawner>,
    "music_level2_wave1.m4a",
    PickupSettings::everyKind(0.03f),
    nullptr,
    nullptr};
