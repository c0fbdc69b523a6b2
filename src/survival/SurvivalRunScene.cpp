/*
 * Builds a survival run from its row and takes the player out of it again. onCreate works in
 * stages: mode and HUD, the prepareRun hook, the play area with character, scenery and spawner,
 * then every postConstruct, and last the flags that start the run. Subclasses change the run
 * through the row and the virtual hooks. leaveRun is static and works from GameState and the cameo
 * scene's static fields, so it needs no scene object.
 */
#include "survival/SurvivalRunScene.h"

#include "allies/AllyFactory.h"
#include "app/TweetManager.h"
#include "enemies/EnemyType.h"
#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/VisualConstants.h"
#include "hud/HealthBar.h"
#include "hud/PauseOverlay.h"
#include "hud/SurvivalStartNotification.h"
#include "level/EnemySpawner.h"
#include "level/PlayArea.h"
#include "level/PlayAssets.h"
#include "menus/KMenu.h"
#include "menus/MainMenu.h"
#include "menus/OptionsScene.h"
#include "menus/SurvivalScene.h"
#include "pickups/PickupConfig.h"
#include "player/BulletPool.h"
#include "player/PlayableBase.h"
#include "player/TomObject.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "survival/SurvivalFizzleBopModeScene.h"
#include "survival/SurvivalScoreManager.h"
#include "world/BackgroundController.h"
#include "world/RoadController.h"

#include "engine/Director.h"

namespace {
// The pause's way out of a run reads MENU, as the death screen's does.
constexpr const char* leavePicture = "backToMenuButton";
} // namespace

void SurvivalRunScene::onCreate() {
    PlayAssets::preloadForSurvival();
    GameState* state = GameState::getInstance();
    state->gameMode = GameState::MODE_SURVIVAL;
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;

    HealthBar* healthBar = HealthBar::create();
    healthBar->setAnchorPoint({0, 1});
    // With the anchor at the bar's top left corner, this height hangs it from the top edge.
    healthBar->setPosition(0, visibleHeight);
    addChild(healthBar, hudZOrder);
    SurvivalScoreManager* score = SurvivalScoreManager::create();
    addChild(score, hudZOrder);
    // The pool outlives every scene: each run takes a reference it never gives back.
    BulletPool::getInstance()->retain();

    // A cameo run draws its weapon and empties the powerup slots here, so the play area and the
    // player are made with those already in place.
    prepareRun();

    gameArea = addPlayArea(*this);

    // Filled by the row's addBackdrops, which adds its objects to the area at once but leaves
    // their postConstruct to the end of this method.
    std::vector<GameObject*> lateSetUp;
    if (row.addBackdrops != nullptr) row.addBackdrops(*gameArea, lateSetUp);

    GameObject* player = createPlayer();
    player->setPosition(VisualConstants::tomPosition);
    gameArea->addChild(player, areaZOrder);

    BackgroundController* background = row.background();
    gameArea->addChild(background);
    RoadController* road = row.road();
    gameArea->addChild(road);
    EnemySpawner* spawner = row.spawner();
    gameArea->addChild(spawner);

    if (PauseOverlay* pause = getPauseOverlay()) pause->setLeavePicture(leavePicture);

    // The cameo run returns null here, hence the check before each use.
    GameObject* notification = createNotification();
    if (notification != nullptr) addChild(notification, notificationZOrder);

    if (row.pickups != nullptr) PickupConfig::apply(*row.pickups);
    Audio::playBackground(row.music);

    // Set-up starts only when all the pieces above exist and have been added, so none of these
    // calls runs with a later piece still uncreated.
    healthBar->postConstruct();
    score->postConstruct();
    player->postConstruct();
    background->postConstruct();
    road->postConstruct();
    spawner->postConstruct();
    if (notification != nullptr) notification->postConstruct();
    for (GameObject* object : lateSetUp)
        object->postConstruct();

    // Set after the last postConstruct, so no piece is set up with the wave already marked as in
    // progress.
    state->scrollSpeed = row.scrollSpeed;
    state->waveInProgress = true;
    GameEvents::survivalRun(row.difficulty);
}

void SurvivalRunScene::onBackPressed() {
    // leaveRun is handed over, not called: the run is left only if the pause side invokes it.
    togglePlayerPause(&SurvivalRunScene::leaveRun);
}

void SurvivalRunScene::leaveRun() {
    TweetManager::getInstance()->clearSurvivalScreenshot();
    GameState* state = GameState::getInstance();
    // An ordinary run leaves gameMode at survival; only a cameo run goes on to put career mode
    // back.
    if (!state->cameoModeActive) {
        KMenu::showScreen(SurvivalScene::create());
        return;
    }
    state->gameMode = GameState::MODE_CAREER;
    state->cameoModeActive = false;
    // The mode, reserve and slots are put back before the next screen is created, so it already
    // finds the restored values.
    SurvivalFizzleBopModeScene::restoreAmmoAndPowerups();
    // Back to the screen whose hidden button started the cameo, known by its head cat.
    switch (SurvivalFizzleBopModeScene::enemyToSpawn) {
    case EnemyType::HEADCAT_MOPSY9:
        KMenu::showScreen(MainMenu::create());
        break;
    case EnemyType::HEADCAT_ROLLOBASK:
        KMenu::showScreen(SurvivalScene::create());
        break;
    case EnemyType::HEADCAT_FIZZLEBOP:
        KMenu::showScreen(OptionsScene::create());
        break;
    default:
        break;
    }
}

// The character chosen in the ally store; Tom when the saved choice names nobody.
GameObject* SurvivalRunScene::createPlayer() {
    PlayableBase* chosen =
        AllyFactory::getPlayableFromId(GameState::getInstance()->survivalCharacterId);
    if (chosen != nullptr) return chosen;
    return TomObject::create();
}

GameObject* SurvivalRunScene::createNotification() {
    return SurvivalStartNotification::create();
}
