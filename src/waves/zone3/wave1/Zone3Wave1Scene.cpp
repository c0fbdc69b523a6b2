#include "waves/zone3/wave1/Zone3Wave1Scene.h"

#include "hud/Zone3StartNotification.h"
#include "waves/zone3/wave1/Zone3Wave1BackgroundController.h"
#include "waves/zone3/wave1/Zone3Wave1EnemySpawner.h"
#include "waves/zone3/wave1/Zone3Wave1RoadController.h"

const WaveSceneRow Zone3Wave1Scene::row = {
    makeAs<GameObject, Zone3StartNotification>,
    makeAs<BackgroundController, Zone3Wave1BackgroundController>,
    makeAs<RoadController, Zone3Wave1RoadController>,
    makeAs<EnemySpawner, Zone3Wave1EnemySpawner>,
    "music_level3_wave1.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
