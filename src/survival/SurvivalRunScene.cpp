#include "survival/SurvivalRunScene.h"

#include "allies/AllyFactory.h"
#include "app/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/VisualConstants.h"
#include "hud/HealthBar.h"
#include "hud/SurvivalStartNotification.h"
#include "level/EnemySpawner.h"
#include "level/PlayArea.h"
#include "level/PlayAssets.h"
#include "pickups/PickupConfig.h"
#include "player/BulletPool.h"
#include "player/PlayableBase.h"
#include "player/TomObject.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "survival/SurvivalScoreManager.h"
#include "world/BackgroundController.h"
#include "world/RoadController.h"

#include "engine/Director.h"

void SurvivalRunScene::onCreate() {
    PlayAssets::preloadForSurvival();
    GameState* state = GameState::getInstance();
    state->gameMode = 1;
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;

    HealthBar* healthBar = HealthBar::create();
    healthBar->setAnchorPoint({0, 1});
    healthBar->setPosition(0, visibleHeight);
    addChild(healthBar, hudZOrder);
    SurvivalScoreManager* score = SurvivalScoreManager::create();
    addChild(score, hudZOrder);
    // The pool outlives every scene: each run takes a reference it never gives back.
    BulletPool::getInstance()->retain();

    prepareRun();

    gameArea = addPlayArea(*this);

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

    GameObject* notification = createNotification();
    if (notification != nullptr) addChild(notification, notificationZOrder);

    if (row.pickups != nullptr) PickupConfig::apply(*row.pickups);
    Audio::playBackground(row.music);

    healthBar->postConstruct();
    score->postConstruct();
    player->postConstruct();
    background->postConstruct();
    road->postConstruct();
    spawner->postConstruct();
    if (notification != nullptr) notification->postConstruct();
    for (GameObject* object : lateSetUp)
        object->postConstruct();

    state->scrollSpeed = row.scrollSpeed;
    state->waveInProgress = true;
    GameEvents::survivalRun(row.difficulty);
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
