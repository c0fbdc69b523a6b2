/*
 * Builds the death panel once, in postConstruct, and wires its buttons to the actions further
 * down. The game mode decides the pair offered: career leads to the shack or the map, other modes
 * to a retry or the survival menu, with sharing added outside cameo runs. Only the non-career
 * panel registers for frame updates. From then on update picks up the static flags of
 * TweetManager, clearing each as it handles it, while a timer keeps the share button in step with
 * what is possible.
 */
#include "hud/YouDied.h"

#include "app/Screens.h"
#include "app/TweetManager.h"
#include "enemies/EnemyType.h"
#include "events/GameEvents.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "hud/NoticeLine.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "menus/KMenu.h"
#include "menus/MapMenuScene.h"
#include "menus/MidWaveScene.h"
#include "menus/SurvivalScene.h"
#include "player/PlayableBase.h"
#include "state/AchievementManager.h"
#include "state/GameState.h"
#include "survival/SurvivalFizzleBopModeScene.h"
#include "survival/SurvivalRunScene.h"
#include "survival/SurvivalSceneFactory.h"
#include "survival/SurvivalScoreManager.h"

#include "engine/Director.h"

namespace {

constexpr const char* sheet = "sprite_ingame";
// Lower-left corner of the title, from the panel's lower-left corner.
constexpr engine::Vec2 titleInset{22, 74};
// The two buttons stand this far either side of the panel's centre, and this far below it.
constexpr float buttonSpread = 80;
constexpr float buttonDrop = -40;
// The line saying a shared score went to the clipboard, this far below the top of the screen.
constexpr const char* copiedText = "Score copied to the clipboard";
constexpr float noticeDrop = 16;

} // namespace

YouDied* YouDied::create() {
    return engine::createAutoreleased<YouDied>();
}

void YouDied::postConstruct() {
    GameState* state = GameState::getInstance();
    GameEvents::death(state->gameMode == GameState::MODE_SURVIVAL, state->currentZone,
                      state->currentWave);
    // Vertically this is the midpoint between the power-up bar's y and the top of the play area:
    // height / 2 + y / 2. With a height of 180 and a bar at 20, the panel would sit at 100.
    setPosition(VisualConstants::gameWidth / 2,
                VisualConstants::gameHeight / 2 + VisualConstants::powerupBarPosition.y / 2);

    GameSprite* panel = getGameSprite();
    panel->setSprite(sheet, "youDiedBackground", 1);
    // Measured only after the sprite is set, because both the origin and the title's place derive
    // from this size. Child positions count from the panel's centre: in a box 200 wide the title's
    // left edge lands at -100 + 22 = -78.
    engine::Size box = panel->getBoundingBox().size;
    panel->setOrigin({box.width / 2, box.height / 2});

    GameSprite* title = GameSprite::create();
    if (title != nullptr) {
        title->setSprite(sheet, "youDiedText", 1);
        title->setAnchorPoint({0, 0});
        title->setPosition(-box.width / 2 + titleInset.x, -box.height / 2 + titleInset.y);
        addChild(title, titleZOrder);
    }

    // Everything that is not career takes the survival branch here, whereas update and backToShack
    // test for MODE_SURVIVAL itself.
    survival = state->gameMode != GameState::MODE_CAREER;
    if (!survival) {
        // The wave's money was never booked, so leaving it behind loses it; nothing is saved.
        firstButton = addButton("backToShackButton", buttonZOrder, &YouDied::backToShack);
        secondButton = addButton("backToMapButton", buttonZOrder, &YouDied::backToMap);
    } else {
        // The clips are refilled before the save, so the stored state already holds the refilled
        // ammunition.
        PlayableBase::reload(0);
        PlayableBase::reload();
        state->save();
        firstButton = addButton("retryButton", buttonZOrder, &YouDied::retrySurvival);
        secondButton = addButton("backToMenuButton", buttonZOrder, &YouDied::backToSurvivalMenu);
    }
    if (firstButton != nullptr) firstButton->setPosition(-buttonSpread, buttonDrop);
    if (secondButton != nullptr) {
        // The position is a left edge, so the button's own width is taken off to put its right
        // edge at buttonSpread. A button 60 wide goes to 80 - 60 = 20 and ends at 80, mirroring
        // the first one, which starts at -80.
        float width = secondButton->getGameSprite()->getCollisionBox().size.width;
        secondButton->setPosition(buttonSpread - width, buttonDrop);
    }
    if (!survival) return;

    if (!state->cameoModeActive) {
        shareButton = addButton("twitterButton", shareButtonZOrder, &YouDied::postToTwitter);
        if (shareButton != nullptr) {
            engine::Size size = shareButton->getGameSprite()->getCollisionBox().size;
            shareButton->setPosition(-size.width / 2, -size.height / 2);
            // Set once by hand so the button is right from the start; the timer below only
            // refreshes it every three seconds.
            shareButton->setEnabled(TweetManager::getInstance()->canTweet());
        }
        schedule([this](float dt) { setTwitterButtonEnableState(dt); },
                 twitterButtonRefreshInterval, twitterButtonKey);
    }
    // Cleared after the first save, so a second one is needed to store the zero.
    state->survivalCiviliansSaved = 0;
    state->save();
    scheduleUpdate();
}

// Binds a member function to this panel for the button's callback. The result can be null, which
// is why callers check it before placing the button.
Button* YouDied::addButton(const char* frame, int z, void (YouDied::*action)()) {
    return Button::addTo(this, sheet, frame, z, [this, action] { (this->*action)(); });
}

void YouDied::update(float) {
    if (TweetManager::copiedToClipboard) {
        // The flag is static and outlives the panel, so it is lowered at once; otherwise the
        // notice would be shown again on each frame.
        TweetManager::copiedToClipboard = false;
        if (Level* screen = Level::getRunningLevel())
            NoticeLine::show(screen, copiedText,
                             engine::Director::getInstance()->getVisibleSize().height - noticeDrop);
    }
    if (GameState::getInstance()->gameMode != GameState::MODE_SURVIVAL ||
        !TweetManager::successfulTweet)
        return;
    // Lowered before scheduling, so one share starts the achievement timer once and not on each
    // frame.
    TweetManager::successfulTweet = false;
    schedule([this](float dt) { test(dt); }, twitterAchievementInterval, twitterAchievementKey);
}

void YouDied::backToShack() {
    int mode = GameState::getInstance()->gameMode;
    if (mode == GameState::MODE_CAREER)
        KMenu::showScreen(MidWaveScene::create());
    else if (mode == GameState::MODE_SURVIVAL)
        KMenu::showScreen(SurvivalScene::create());
}

void YouDied::backToMap() {
    KMenu::showScreen(MapMenuScene::create());
}

void YouDied::retrySurvival() {
    TweetManager::getInstance()->clearSurvivalScreenshot();
    Level* run = nullptr;
    if (GameState::getInstance()->cameoModeActive) {
        // A cameo retry puts ammunition and power-ups back before the new run is created, and
        // fights the same enemy again.
        SurvivalFizzleBopModeScene::restoreAmmoAndPowerups();
        run = SurvivalSceneFactory::createCameoRun(SurvivalFizzleBopModeScene::enemyToSpawn);
    } else {
        run = SurvivalSceneFactory::createRun(SurvivalScene::getDifficultyLevel());
    }
    // Without a scene the panel simply stays up and its buttons remain usable.
    if (engine::Scene* scene = Screens::sceneWithLayer(run))
        engine::Director::getInstance()->replaceScene(scene);
}

void YouDied::backToSurvivalMenu() {
    SurvivalRunScene::leaveRun();
}

void YouDied::postToTwitter() {
    TweetManager* tweets = TweetManager::getInstance();
    // Asked again at the press, since the button's enabled state can be up to one refresh interval
    // old.
    if (tweets->canTweet())
        tweets->tweetScore(SurvivalScoreManager::getScore(), SurvivalScene::getDifficultyLevel());
}

void YouDied::setTwitterButtonEnableState(float) {
    if (shareButton != nullptr) shareButton->setEnabled(TweetManager::getInstance()->canTweet());
}

void YouDied::test(float) {
    AchievementManager::doTwitterAchievements();
}
