#include "HudTestHelpers.h"
#include "game/player/PlayableFixture.h"

#include "app/TweetManager.h"
#include "enemies/EnemyType.h"
#include "events/GameEvents.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "harness/RunReport.h"
#include "hud/AchievementUnlockedNotification.h"
#include "hud/NoticeLine.h"
#include "hud/YouDied.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"
#include "survival/SurvivalFizzleBopModeScene.h"

#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A screenshot's pixels, rows top to bottom, RGBA.
std::vector<uint8_t> pixels(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    std::vector<uint8_t> out;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

class YouDiedTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::destroyInstance();
        state = GameState::getInstance();
        TweetManager::successfulTweet = false;
        ASSERT_TRUE(ManifestSheet::ensure("sprite_ingame"));
    }
    void TearDown() override {
        TweetManager::successfulTweet = false;
        TweetManager::copiedToClipboard = false;
    }

    // Puts the death screen up in the play area as the character's death sequence does, unless
    // the sequence already has.
    YouDied* showDeathScreen() {
        if (YouDied* shown = driver.find<YouDied>()) return shown;
        GameArea* area = GameArea::getCurrentGameArea();
        EXPECT_NE(area, nullptr);
        if (area == nullptr) return nullptr;
        YouDied* screen = YouDied::create();
        area->addChild(screen, 6000);
        screen->postConstruct();
        return screen;
    }

    // A survival run on a bare level, its character already dead.
    YouDied* survivalDeath(bool cameo = false) {
        state->gameMode = 1;
        state->cameoModeActive = cameo;
        driver.runTestLevel();
        state->paused = true;
        driver.step();
        return showDeathScreen();
    }

    void tapButton(Button* button) { tapMiddleOf(driver, button); }

    static bool shows(Button* button, const std::string& frame) {
        return button->getGameSprite()->engine::Sprite::getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame + "1");
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
};

// Tom dies in zone 1 wave 1 with no one playing: three seconds later the panel shows over the
// frozen street with its two ways out. The wave's kills and money stay unbooked and nothing is
// saved.
TEST_F(YouDiedTest, CareerDeathShowsTwoButtonsAfterThreeSecondsAndBooksNothing) {
    ASSERT_TRUE(ManifestSheet::ensure("sprite_tom"));
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    driver.stepSeconds(3);
    GameArea* area = GameArea::getCurrentGameArea();
    ASSERT_NE(area, nullptr);
    PlayableBase* tom = driver.find<PlayableBase>();
    ASSERT_NE(tom, nullptr);
    Level::enemyKilled(EnemyType::STANDARD_NORMAL);
    Level::giveMoney(40);
    int money = state->money;
    int saves = GameEvents::tallies().saves;
    int storedMoney = driver.store().getIntegerForKey("money", -1);

    tom->dealDamage(GameState::PLAYER_MAX_HEALTH);
    driver.step();
    ASSERT_EQ(tom->getState(), PlayableBase::STATE_DEAD);
    EXPECT_TRUE(state->paused);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The frame of the death counts as the first of the 180.
    driver.step(178);
    EXPECT_EQ(driver.find<YouDied>(), nullptr);
    EXPECT_TRUE(scheduler->isScheduled(tom, PlayableBase::displayDeathKey));
    driver.step();
    EXPECT_FALSE(scheduler->isScheduled(tom, PlayableBase::displayDeathKey));
    YouDied* screen = showDeathScreen();
    ASSERT_NE(screen, nullptr);
    driver.step();

    EXPECT_EQ(screen->getParent(), area);
    EXPECT_EQ(screen->getLocalZOrder(), 6000);
    EXPECT_EQ(screen->getPosition(), engine::Vec2(160, 102));
    Button* shack = screen->getFirstButton();
    Button* map = screen->getSecondButton();
    ASSERT_NE(shack, nullptr);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(screen->getShareButton(), nullptr);
    EXPECT_TRUE(shows(shack, "backToShackButton"));
    EXPECT_TRUE(shows(map, "backToMapButton"));
    EXPECT_EQ(shack->getPosition(), engine::Vec2(-80, -40));
    EXPECT_FLOAT_EQ(map->getPositionX() + map->getGameSprite()->getCollisionBox().size.width, 80);
    EXPECT_EQ(shack->getState(), Button::STATE_UP);
    EXPECT_EQ(map->getState(), Button::STATE_UP);
    EXPECT_EQ(shack->getLocalZOrder(), 6010);

    // The buttons answer while the world stays frozen.
    driver.press(shack->convertToWorldSpace({10, 10}).x, shack->convertToWorldSpace({10, 10}).y);
    EXPECT_EQ(shack->getState(), Button::STATE_PRESSED);
    driver.release(0, 0);
    EXPECT_TRUE(state->paused);

    EXPECT_EQ(state->money, money);
    EXPECT_EQ(GameEvents::tallies().saves, saves);
    EXPECT_EQ(driver.store().getIntegerForKey("money", -1), storedMoney);

    saveScreenshot(driver, "career_death_screen");
}

// Survival keeps what was spent: the reserves stay low, but both clips are full, and that is
// saved along with the reset count of saved civilians.
TEST_F(YouDiedTest, SurvivalDeathRefillsBothClipsAndSaves) {
    const WeaponData& pistol = WeaponData::weaponData[0];
    const WeaponData& shotgun = WeaponData::weaponData[4];
    ASSERT_GT(shotgun.bulletsPerClip, 1);
    state->equippedWeaponId = 4;
    state->weaponAmmoInClip[0] = 0;
    state->weaponAmmoRemaining[0] = pistol.maxReserve;
    state->weaponAmmoInClip[4] = 1;
    state->weaponAmmoRemaining[4] = 40;
    state->survivalCiviliansSaved = 3;
    int saves = GameEvents::tallies().saves;

    YouDied* screen = survivalDeath();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(state->weaponAmmoInClip[0], pistol.bulletsPerClip);
    EXPECT_EQ(state->weaponAmmoInClip[4], shotgun.bulletsPerClip);
    EXPECT_EQ(state->weaponAmmoRemaining[4], 40 - (shotgun.bulletsPerClip - 1));
    EXPECT_EQ(state->survivalCiviliansSaved, 0);
    EXPECT_EQ(GameEvents::tallies().saves, saves + 2);

    ASSERT_NE(screen->getFirstButton(), nullptr);
    ASSERT_NE(screen->getSecondButton(), nullptr);
    EXPECT_TRUE(shows(screen->getFirstButton(), "retryButton"));
    EXPECT_TRUE(shows(screen->getSecondButton(), "backToMenuButton"));
    Button* share = screen->getShareButton();
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(shows(share, "twitterButton"));
    engine::Size size = share->getGameSprite()->getCollisionBox().size;
    EXPECT_EQ(share->getPosition(), engine::Vec2(-size.width / 2, -size.height / 2));
    EXPECT_EQ(share->getState(), Button::STATE_UP);
}

// Whether sharing is possible is asked again every 3 seconds while the panel is up.
TEST_F(YouDiedTest, ShareButtonIsReEvaluatedEveryThreeSeconds) {
    YouDied* screen = survivalDeath();
    ASSERT_NE(screen, nullptr);
    Button* share = screen->getShareButton();
    ASSERT_NE(share, nullptr);
    share->setEnabled(false);
    driver.stepSeconds(2.9f);
    EXPECT_EQ(share->getState(), Button::STATE_DISABLED);
    driver.stepSeconds(0.2f);
    EXPECT_EQ(share->getState(), Button::STATE_UP);
}

// A share reported by the host is noticed on the next frame, once, and the sharing reward is then
// checked every second.
TEST_F(YouDiedTest, SuccessfulShareIsNoticedOnce) {
    YouDied* screen = survivalDeath();
    ASSERT_NE(screen, nullptr);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    driver.step(10);
    EXPECT_FALSE(scheduler->isScheduled(screen, YouDied::twitterAchievementKey));
    TweetManager::successfulTweet = true;
    driver.step();
    EXPECT_FALSE(TweetManager::successfulTweet);
    EXPECT_TRUE(scheduler->isScheduled(screen, YouDied::twitterAchievementKey));
}

// Where the host could only copy the score to the clipboard, a line on screen says so for a moment;
// a share through the host's own sheet needs no such line.
TEST_F(YouDiedTest, AShareThatWentToTheClipboardIsSaidOnScreen) {
    ASSERT_NE(survivalDeath(), nullptr);
    engine::JavaBridge::callNativeMethod("AppActivity", "tweetWasSuccessful");
    driver.step();
    EXPECT_EQ(driver.find<NoticeLine>(), nullptr);

    engine::JavaBridge::callNativeMethod("AppActivity", "tweetWasSuccessful");
    engine::JavaBridge::callNativeMethod("AppActivity", "shareCopied");
    driver.step();
    NoticeLine* line = driver.find<NoticeLine>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getText(), "Score copied to the clipboard");
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    EXPECT_GE(line->getPositionY() - NoticeLine::bandHalfHeight, 0);
    EXPECT_LE(line->getPositionY() + NoticeLine::bandHalfHeight, visible.height);
    driver.step(static_cast<int>(NoticeLine::displayTime * 60) + 2);
    EXPECT_EQ(driver.find<NoticeLine>(), nullptr);
}

TEST_F(YouDiedTest, CareerDeathScreenDoesNotWatchForShares) {
    driver.runTestLevel();
    driver.step();
    YouDied* screen = showDeathScreen();
    ASSERT_NE(screen, nullptr);
    TweetManager::successfulTweet = true;
    driver.step(5);
    EXPECT_TRUE(TweetManager::successfulTweet);
}

// The cameo run shares nothing, and its back-to-menu button ends the cameo mode.
TEST_F(YouDiedTest, CameoRunHasNoShareButtonAndBackToMenuEndsIt) {
    YouDied* screen = survivalDeath(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getShareButton(), nullptr);
    ASSERT_NE(screen->getSecondButton(), nullptr);
    tapButton(screen->getFirstButton());
    EXPECT_TRUE(state->cameoModeActive);
    tapButton(screen->getSecondButton());
    EXPECT_FALSE(state->cameoModeActive);
    EXPECT_EQ(state->gameMode, 0);
}

TEST_F(YouDiedTest, OrdinarySurvivalBackToMenuKeepsTheMode) {
    YouDied* screen = survivalDeath();
    ASSERT_NE(screen, nullptr);
    tapButton(screen->getSecondButton());
    EXPECT_EQ(state->gameMode, 1);
}

} // namespace

namespace {

// Back from a survival death: the survival menu, or after a cameo run the screen whose hidden
// button started it, with what the cameo borrowed given back.
TEST_F(YouDiedTest, BackToMenuLeadsWhereTheRunWasStarted) {
    struct Case {
        bool cameo;
        int headCat;
        const char* screen;
    };
    for (Case c : {Case{false, 7, "SurvivalScene"}, Case{true, 9, "MainMenu"},
                   Case{true, 8, "SurvivalScene"}, Case{true, 7, "OptionsScene"}}) {
        SCOPED_TRACE(c.screen);
        int headCatBefore = SurvivalFizzleBopModeScene::enemyToSpawn;
        SurvivalFizzleBopModeScene::enemyToSpawn = c.headCat;
        YouDied* screen = survivalDeath(c.cameo);
        ASSERT_NE(screen, nullptr);
        tapButton(screen->getSecondButton());
        driver.step(2);
        EXPECT_EQ(RunReport::runningScreenName(), c.screen);
        EXPECT_FALSE(state->cameoModeActive);
        SurvivalFizzleBopModeScene::enemyToSpawn = headCatBefore;
    }
}

// An achievement earned while the survival death screen is up (the sharing one) puts its banner
// where banners go; the banner's picture leaves the panel's three buttons as they were, on every
// height of screen the game lays out for.
TEST(YouDiedBannerTest, AnAchievementsBannerLeavesTheDeathScreensButtonsClear) {
    namespace fs = std::filesystem;
    std::string before = (fs::temp_directory_path() / "purrzap-banner-before.png").string();
    std::string after = (fs::temp_directory_path() / "purrzap-banner-after.png").string();
    for (engine::Size frame :
         {engine::Size(1920, 1080), engine::Size(1280, 800), engine::Size(1024, 768)}) {
        SCOPED_TRACE(frame.height);
        GameState::destroyInstance();
        HeadlessDriver driver(HeadlessDriver::Options{frame});
        ASSERT_TRUE(ManifestSheet::ensure("sprite_ingame"));
        GameState* state = GameState::getInstance();
        state->gameMode = 1;
        driver.runTestLevel();
        state->paused = true;
        driver.step();
        YouDied* screen = YouDied::create();
        GameArea::getCurrentGameArea()->addChild(screen, 6000);
        screen->postConstruct();
        driver.step(2);
        ASSERT_TRUE(driver.screenshot(before, 1));
        AchievementUnlockedNotification::display("I Love It!");
        driver.step(2);
        ASSERT_TRUE(AchievementUnlockedNotification::isDisplayed());
        ASSERT_TRUE(driver.screenshot(after, 1));
        std::vector<uint8_t> a = pixels(before), b = pixels(after);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        EXPECT_NE(a, b) << "the banner shows";
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        for (Button* button :
             {screen->getFirstButton(), screen->getSecondButton(), screen->getShareButton()}) {
            ASSERT_NE(button, nullptr);
            const engine::Rect& box = button->getGameSprite()->getCollisionBox();
            engine::Vec2 low = button->convertToWorldSpace(box.origin);
            int changed = 0;
            for (int y = int(low.y); y < int(low.y + box.size.height); ++y)
                for (int x = int(low.x); x < int(low.x + box.size.width); ++x) {
                    std::size_t at = (std::size_t(visible.height - 1 - y) * visible.width + x) * 4;
                    changed += a[at] != b[at] || a[at + 1] != b[at + 1] || a[at + 2] != b[at + 2];
                }
            EXPECT_EQ(changed, 0) << button->getName();
        }
        AchievementUnlockedNotification::display();
    }
    fs::remove(before);
    fs::remove(after);
}

} // namespace
