/*
 * Fills in the row that sets the easy run apart: its difficulty, pace, controllers, cats, music
 * and pickups.
 */
#include "survival/SurvivalEasyScene.h"

#include "level/WaveScene.h"
#include "menus/SurvivalScene.h"
#include "pickups/PickupSettings.h"
#include "survival/SurvivalEasyBackgroundController.h"
#include "survival/SurvivalEasyEnemySpawner.h"
#include "world/SuburbanRoadController.h"

// The `makeAs` entries are named, not called, so defining the row builds no controller.
const SurvivalSceneRow SurvivalEasyScene::row = {
    SurvivalScene::SURVIVAL_DIFFICULTY_EASY,
    1.0f,
    makeAs<BackgroundController, SurvivalEasyBackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, SurvivalEasyEnemySpawner>,
    "music_level1_wave1.m4a",
    &PickupSettings::survivalEasy,
    nullptr};
