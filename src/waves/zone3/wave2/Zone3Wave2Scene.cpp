/*
 * Ties together the parts of zone 3 wave 2, an ordinary wave without a boss.
 */
#include "waves/zone3/wave2/Zone3Wave2Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone3/wave2/Zone3Wave2BackgroundController.h"
#include "waves/zone3/wave2/Zone3Wave2EnemySpawner.h"
#include "waves/zone3/wave2/Zone3Wave2RoadController.h"

// Both closing slots are null: no backdrop and no boss. The pickup value is 0.05, against 0.2 in
// the boss wave of zone 2.
const WaveSceneRow Zone3Wave2Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone3Wave2BackgroundController>,
    makeAs<RoadController, Zone3Wave2RoadController>,
    makeAs<EnemySpawner, Zone3Wave2EnemySpawner>,
    "music_level3_wave2.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
