/*
 * Ties together the parts of zone 3 wave 3, an ordinary wave without a boss.
 */
#include "waves/zone3/wave3/Zone3Wave3Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone3/wave3/Zone3Wave3BackgroundController.h"
#include "waves/zone3/wave3/Zone3Wave3EnemySpawner.h"
#include "waves/zone3/wave3/Zone3Wave3RoadController.h"

// The two nulls at the end leave out the backdrop and the boss. They keep their places because the
// slots go by position.
const WaveSceneRow Zone3Wave3Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone3Wave3BackgroundController>,
    makeAs<RoadController, Zone3Wave3RoadController>,
    makeAs<EnemySpawner, Zone3Wave3EnemySpawner>,
    "music_level3_wave3.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
