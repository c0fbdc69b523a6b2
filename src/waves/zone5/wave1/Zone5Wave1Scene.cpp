#include "waves/zone5/wave1/Zone5Wave1Scene.h"

#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyType.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "framework/GameArea.h"
#include "hud/WaveStartNotification.h"
#include "level/EnemySpawner.h"
#include "level/WaveBackdrops.h"
#include "waves/zone5/wave1/Zone5Wave1BackgroundController.h"
#include "world/SuburbanRoadController.h"

namespace {

// The last zone has no script: its five mechs stand ready from the start, the final boss
// beyond them.
void addFinalMechsAndBoss(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    const engine::Vec2 mechs[] = {{400, 50}, {450, 60}, {450, 40}, {500, 70}, {500, 30}};
    for (engine::Vec2 at : mechs) {
        EnemyMechPaws* mech = EnemyMechPaws::create();
        mech->setPosition(at);
        area.addChild(mech);
        mech->postConstruct();
        EnemySpawner::notifySpawn(EnemyType::MECH_PAWS, at);
    }
    addBossWithBar(area, lateSetUp, Boss5Enemy::create(), {620, 30}, 6000);
}

// The wasteland hangs a point under the top of the screen; the smoke shows above it.
void addSmoke(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBackdrop(area, "level_zone5_wave1", "wastelandSky", 0, 180, lateSetUp);
}

} // namespace

const WaveSceneRow Zone5Wave1Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone5Wave1BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    nullptr,
    "music_level5_wave1.m4a",
    {{true, false, true, true, true}, {0.7f, {}, 0.1f, 0.1f, 0.1f}, 0.35f},
    addSmoke,
    addFinalMechsAndBoss};
