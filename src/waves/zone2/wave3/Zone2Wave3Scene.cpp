/*
 * Builds the wave's row and the function that adds the bridge backdrop, which goes in the seventh
 * place, just before the one zone 1 wave 5 uses for its boss.
 */
#include "waves/zone2/wave3/Zone2Wave3Scene.h"

#include "hud/WaveStartNotification.h"
#include "level/WaveBackdrops.h"
#include "waves/zone2/wave3/Zone2Wave3BackgroundController.h"
#include "waves/zone2/wave3/Zone2Wave3EnemySpawner.h"
#include "world/SuburbanRoadController.h"

namespace {

// Takes the picture from the same sheet as the bridge pieces and passes lateSetUp on, so
// addBackdrop can add to the caller's list.
void addBridgeBackdrop(GameArea& area, std::vector<GameObject*>& lateSetUp) {
    addBackdrop(area, "level_zone2_wave3", "bridgeBackdrop", 0, 193, lateSetUp);
}

} // namespace

const WaveSceneRow Zone2Wave3Scene::row = {
    makeAs<GameObject, WaveStartNotification>,
    makeAs<BackgroundController, Zone2Wave3BackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, Zone2Wave3EnemySpawner>,
    "music_level2_wave3.m4a",
    PickupSettings::everyKind(0.05f),
    addBridgeBackdrop,
    nullptr};
