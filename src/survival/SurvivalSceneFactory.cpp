/*
 * Turns a chosen difficulty or head cat into a new run scene. createRunAsChosen writes the mode,
 * difficulty and weapon into shared state before createRun builds the scene, while createCameoRun
 * leaves the weapon to the scene's own prepareRun.
 */
#include "survival/SurvivalSceneFactory.h"

#include "allies/AllyFactory.h"
#include "menus/SurvivalScene.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"
#include "survival/SurvivalEasyScene.h"
#include "survival/SurvivalFizzleBopModeScene.h"
#include "survival/SurvivalHardScene.h"
#include "survival/SurvivalNormalScene.h"

Level* SurvivalSceneFactory::createRun(int difficulty) {
    switch (difficulty) {
    case SurvivalScene::SURVIVAL_DIFFICULTY_EASY:
        return SurvivalEasyScene::create();
    case SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM:
        return SurvivalNormalScene::create();
    case SurvivalScene::SURVIVAL_DIFFICULTY_HARD:
        return SurvivalHardScene::create();
    default:
        return nullptr;
    }
}

Level* SurvivalSceneFactory::createRunAsChosen(int difficulty) {
    GameState* state = GameState::getInstance();
    state->gameMode = GameState::MODE_SURVIVAL;
    SurvivalScene::setDifficultyLevel(difficulty);
    // Reloads Tom's selected weapon and weapon 0; when he has 0 selected, both calls name the same
    // one.
    PlayableBase::reload(state->tomSelectedWeaponId);
    PlayableBase::reload(0);
    // The played ally's own weapon, or the one chosen for Tom.
    int weapon = AllyFactory::getWeaponIdToPlayWith();
    state->runWeaponId = weapon;
    state->equippedWeaponId = weapon;
    return createRun(difficulty);
}

Level* SurvivalSceneFactory::createCameoRun(int headCat) {
    GameState::getInstance()->gameMode = GameState::MODE_SURVIVAL;
    // Kept in a static field because leaveRun reads it at the end of the run to pick the screen to
    // return to.
    SurvivalFizzleBopModeScene::enemyToSpawn = headCat;
    return SurvivalFizzleBopModeScene::create();
}
