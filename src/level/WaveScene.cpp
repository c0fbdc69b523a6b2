/*
 * Builds a wave's whole scene in onCreate from the scene's row, whose function pointers make the
 * parts that differ between waves. HUD pieces hang on the scene itself, while Tom, the escorts and
 * the scenery hang on the game area. Parts are first made and attached, then most get their
 * postConstruct near the end; objects queued in lateSetUp come last. The helpers at the bottom
 * serve rows whose extras include a boss.
 */
#include "level/WaveScene.h"

#include "allies/AllyFactory.h"
#include "enemies/BossHealthBar.h"
#include "framework/GameArea.h"
#include "framework/GameLoopManager.h"
#include "framework/VisualConstants.h"
#include "hud/HealthBar.h"
#include "hud/PauseOverlay.h"
#include "level/EnemySpawner.h"
#include "level/PlayArea.h"
#include "level/PlayAssets.h"
#include "menus/KMenu.h"
#include "menus/MapMenuScene.h"
#include "pickups/PickupConfig.h"
#include "player/BulletPool.h"
#include "player/TomObject.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "world/BackgroundController.h"
#include "world/RoadController.h"

#include "engine/Director.h"

void WaveScene::onCreate() {
    // Runs before any object is made, so the sheets and sounds are loaded by the time play starts.
    PlayAssets::preloadForWave(zone, wave);
    float visibleHeight = engine::Director::getInstance()->getVisibleSize().height;

    addChild(GameLoopManager::create());

    HealthBar* healthBar = HealthBar::create();
    healthBar->setAnchorPoint({0, 1});
    healthBar->setPosition(0, visibleHeight);
    addChild(healthBar, hudZOrder);

    // The pool outlives every scene: each wave takes a reference it never gives back.
    BulletPool::getInstance()->retain();

    gameArea = addPlayArea(*this);

    std::vector<GameObject*> lateSetUp;
    // Backdrops enter the queue before the extras do, so their postConstruct also runs first.
    if (row.addBackdrops != nullptr) row.addBackdrops(*gameArea, lateSetUp);

    TomObject* tom = TomObject::create();
    tom->setPosition(VisualConstants::tomPosition);
    gameArea->addChild(tom, areaZOrder);

    // The escorts hired in the ally store, if any: the heavy one at the left edge, the light
    // one in front of Tom.
    struct Escort {
        PlayableBase* ally;
        engine::Vec2 offset;
    };
    for (Escort escort :
         {Escort{AllyFactory::getSelectedHeavyAlly(), VisualConstants::heavyOffset},
          Escort{AllyFactory::getSelectedLightAlly(), VisualConstants::lightOffset}}) {
        // A null ally means that slot is empty; the other escort is still placed.
        if (escort.ally == nullptr) continue;
        escort.ally->setPosition(VisualConstants::tomPosition + escort.offset);
        gameArea->addChild(escort.ally, areaZOrder);
        escort.ally->postConstruct();
    }

    BackgroundController* background = row.background();
    gameArea->addChild(background, sceneryZOrder);
    // A row may leave out the road or the spawner, so both are tested before use; the background
    // and notification makers are called unchecked.
    RoadController* road = row.road != nullptr ? row.road() : nullptr;
    if (road != nullptr) gameArea->addChild(road, sceneryZOrder);

    if (row.spawner != nullptr) {
        EnemySpawner* spawner = row.spawner();
        gameArea->addChild(spawner);
        spawner->postConstruct();
    }

    GameObject* notification = row.notification();
    addChild(notification, notificationZOrder);
    notification->postConstruct();

    if (row.addExtras != nullptr) row.addExtras(*gameArea, lateSetUp);
    PickupConfig::apply(row.pickups);

    Audio::playBackground(row.music);

    // By now everything is attached, so a postConstruct here can find the other objects in the
    // tree.
    healthBar->postConstruct();
    tom->postConstruct();
    background->postConstruct();
    if (road != nullptr) road->postConstruct();
    for (GameObject* object : lateSetUp)
        object->postConstruct();

    // Set last, so the world does not scroll while it is still being built.
    GameState::getInstance()->scrollSpeed = 1.0f;
}

// Leaving does what the death screen's map button does: the wave's unbooked money is lost.
void WaveScene::onBackPressed() {
    togglePlayerPause([] { KMenu::showScreen(MapMenuScene::create()); });
}

void addBossHealthBar(GameArea& area, std::vector<GameObject*>& lateSetUp, bool pinnedToCorner) {
    engine::Node* level = area.getParent();
    // The bar goes on the area's parent, so the area must already be attached; without a parent no
    // bar is made.
    BossHealthBar* bar = level != nullptr ? BossHealthBar::create() : nullptr;
    if (bar == nullptr) return;
    if (pinnedToCorner) {
        // Anchoring the top-right corner lets the position be the screen corner itself.
        bar->setAnchorPoint({1, 1});
        bar->setPosition(VisualConstants::gameWidth,
                         engine::Director::getInstance()->getVisibleSize().height);
    }
    level->addChild(bar, WaveScene::hudZOrder);
    lateSetUp.push_back(bar);
}

void addBossWithBar(GameArea& area, std::vector<GameObject*>& lateSetUp, GameObject* boss,
                    engine::Vec2 at, int z) {
    addBossHealthBar(area, lateSetUp, true);
    // A null boss still leaves the bar in place and queued.
    if (boss == nullptr) return;
    boss->setPosition(at);
    area.addChild(boss, z);
    lateSetUp.push_back(boss);
}
