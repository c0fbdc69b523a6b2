/*
 * Ties together the parts of zone 2 wave 5: start notice, background, road, cats, music, pickups
 * and boss.
 */
#include "waves/zone2/wave5/Zone2Wave5Scene.h"

#include "enemies/boss2/Boss2Enemy.h"
#include "hud/WaveStartNotification.h"
#include "waves/zone2/wave5/Zone2Wave5BackgroundController.h"
#include "waves/zone2/wave5/Zone2Wave5EnemySpawner.h"
#include "waves/zone2/wave5/Zone2Wave5RoadController.h"

namespace {

// The getaway van comes up the road.
void addBoss(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    // The new boss goes straight into the helper, and no pointer to it is kept here.
    addBossWithBar(area, lateSetUp, Boss2Enemy::create(), {1500, 50}, 6000);
}

} // namespace

// The slots go by position. The seventh, for a backdrop, is empty here, and the eighth adds the
// boss.
const WaveSceneRow Zone2Wave5Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone2Wave5BackgroundController>,
    makeAs<RoadController, Zone2Wave5RoadController>,
    makeAs<EnemySpawner, Zone2Wave5EnemySpawner>,
    "music_level2_wave5.m4a",
    PickupSettings::everyKind(0.2f),
    nullptr,
    addBoss};
