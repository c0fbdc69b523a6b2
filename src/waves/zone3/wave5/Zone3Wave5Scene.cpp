/*
 * Ties together the parts of zone 3 wave 5, a boss wave with a backdrop and no road.
 */
#include "waves/zone3/wave5/Zone3Wave5Scene.h"

#include "enemies/boss3/Boss3Enemy.h"
#include "hud/WaveStartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone3/wave5/Zone3Wave5BackgroundController.h"
#include "waves/zone3/wave5/Zone3Wave5EnemySpawner.h"

namespace {

void addRooftopBackdrop(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBackdrop(area, "level_zone3_wave5", "rooftopBackdrop", -200, 180, lateSetUp);
}

// The shielded boss waits over the far rooftops.
void addBoss(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    // Same helper as the boss of zone 2, here with 3000 as the last value instead of 6000.
    addBossWithBar(area, lateSetUp, Boss3Enemy::create(), {1500, 75}, 3000);
}

} // namespace

// The third slot is null, so no road controller is named. The pickups are spelled out because two
// of the five kinds are switched off, which everyKind does not express. The last two functions
// have the same signature, so the compiler would not notice them swapped.
const WaveSceneRow Zone3Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone3Wave5BackgroundController>,
    nullptr,
    makeAs<EnemySpawner, Zone3Wave5EnemySpawner>,
    "music_level3_wave5.m4a",
    {{false, false, true, true, true}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, 0.03f},
    addRooftopBackdrop,
    addBoss};
