/*
 * Describes the wave as one row: factories for its parts, the music, the settings and two hooks,
 * one for the backdrop and one for the boss.
 */
#include "waves/zone4/wave5/Zone4Wave5Scene.h"

#include "enemies/boss4/Boss4Enemy.h"
#include "hud/WaveStartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone4/wave5/Zone4Wave5BackgroundController.h"
#include "waves/zone4/wave5/Zone4Wave5EnemySpawner.h"
#include "waves/zone4/wave5/Zone4Wave5RoadController.h"

namespace {

// The giant waits in the ruins ahead.
void addBoss(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBossWithBar(area, lateSetUp, Boss4Enemy::create(), {1100, 30}, 6000);
}

} // namespace

// The row holds functions, not objects, so defining it creates nothing. Values are matched to the
// fields of WaveSceneRow by position, so their order must stay.
const WaveSceneRow Zone4Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone4Wave5BackgroundController>,
    makeAs<RoadController, Zone4Wave5RoadController>,
    makeAs<EnemySpawner, Zone4Wave5EnemySpawner>,
    "music_level4_wave5.m4a",
    {{true, true, true, true, true}, {10, 1, 2, 2, 2}, 0.05f},
    addRuinedCity,
    addBoss};
