/*
 * Describes the boss wave: the row picks what to build, and its last entry points to addBoss,
 * which puts the boss and its bar into the area.
 */
#include "waves/zone1/wave5/Zone1Wave5Scene.h"

#include "enemies/boss1/Boss1Enemy.h"
#include "hud/WaveStartNotification.h"
#include "waves/zone1/wave5/Zone1Wave5BackgroundController.h"
#include "waves/zone1/wave5/Zone1Wave5EnemySpawner.h"
#include "world/SuburbanRoadController.h"

namespace {

// The car-throwing boss floats in from beyond the car park.
void addBoss(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    // The new boss is passed straight on; lateSetUp goes along by reference, so the helper can add
    // to the caller's list.
    addBossWithBar(area, lateSetUp, Boss1Enemy::create(), {1300, 50}, 6000);
}

} // namespace

const WaveSceneRow Zone1Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone1Wave5BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone1Wave5EnemySpawner>,
    "music_level1_wave5.m4a",
    {{true, true, false, false, false}, {0.5f, 0.5f}, 0.05f},
    nullptr,
    addBoss};
