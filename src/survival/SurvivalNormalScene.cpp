/*
 * Supplies the medium run's data to the set-up in SurvivalRunScene, which calls the three makeAs
 * factories to build background, road and spawner. The closing null means that no still backdrops
 * are added.
 */
#include "survival/SurvivalNormalScene.h"

#include "level/WaveScene.h"
#include "menus/SurvivalScene.h"
#include "pickups/PickupSettings.h"
#include "survival/SurvivalNormalBackgroundController.h"
#include "survival/SurvivalNormalEnemySpawner.h"
#include "world/SuburbanRoadController.h"

const SurvivalSceneRow SurvivalNormalScene::row = {
    SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM,
    1.2f,
    makeAs<BackgroundController, SurvivalNormalBackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, SurvivalNormalEnemySpawner>,
    "music_level2_wave1.m4a",
    &PickupSettings::survivalNormal,
    nullptr};
