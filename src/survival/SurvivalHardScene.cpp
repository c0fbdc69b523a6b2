/*
 * Fills in the row that sets the hard run apart from the others.
 */
#include "survival/SurvivalHardScene.h"

#include "level/WaveBackdrops.h"
#include "level/WaveScene.h"
#include "menus/SurvivalScene.h"
#include "pickups/PickupSettings.h"
#include "survival/SurvivalHardBackgroundController.h"
#include "survival/SurvivalHardEnemySpawner.h"
#include "survival/SurvivalHardRoadController.h"

// The pace is 1.4 against the easy run's 1.0, and the last entry names a backdrop function where
// the easy row has null.
const SurvivalSceneRow SurvivalHardScene::row = {
    SurvivalScene::SURVIVAL_DIFFICULTY_HARD,
    1.4f,
    makeAs<BackgroundController, SurvivalHardBackgroundController>,
    makeAs<RoadController, SurvivalHardRoadController>,
    makeAs<EnemySpawner, SurvivalHardEnemySpawner>,
    "music_level4_wave1.m4a",
    &PickupSettings::survivalHard,
    addStillRuinedCity};
