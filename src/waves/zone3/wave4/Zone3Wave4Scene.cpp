/*
 * Ties together the parts of zone 3 wave 4, the last wave before the zone's boss.
 */
#include "waves/zone3/wave4/Zone3Wave4Scene.h"

#include "hud/WaveStartNotification.h"
#include "waves/zone3/wave4/Zone3Wave4BackgroundController.h"
#include "waves/zone3/wave4/Zone3Wave4EnemySpawner.h"
#include "waves/zone3/wave4/Zone3Wave4RoadController.h"

// No backdrop and no boss, so the last two slots are null and the cats are the only enemies named
// here.
const WaveSceneRow Zone3Wave4Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone3Wave4BackgroundController>,
    makeAs<RoadController, Zone3Wave4RoadController>,
    makeAs<EnemySpawner, Zone3Wave4EnemySpawner>,
    "music_level3_wave4.m4a",
    PickupSettings::everyKind(0.05f),
    nullptr,
    nullptr};
