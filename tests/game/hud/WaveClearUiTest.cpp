#include "HudTestHelpers.h"
#include "harness/RunReport.h"

#include "enemies/EnemyType.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "hud/WaveClearUi.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string pound = "\xC2\xA3";

class WaveClearUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameState::destroyInstance();
        state = GameState::getInstance();
        ASSERT_TRUE(ManifestSheet::ensure("sprite_ingame"));
        ASSERT_TRUE(ManifestSheet::ensure("sprite_enemies"));
    }

    // Puts the tally up over the running screen as the end of a won wave does, unless the end of
    // the wave already has.
    WaveClearUi* showTally() {
        if (WaveClearUi* shown = driver.find<WaveClearUi>()) return shown;
        engine::Node* layer = engine::Director::getInstance()->getRunningScene()->getChildByTag(0);
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        WaveClearUi* ui = WaveClearUi::create();
        layer->addChild(ui, 6000);
        ui->postConstruct();
        return ui;
    }

    // A bare wave with these kills and this much earned, already won.
    WaveClearUi* wonWave(int standard, int hover, int head, int mech, int money) {
        driver.runTestLevel();
        driver.step();
        for (int i = 0; i < standard; ++i)
            Level::enemyKilled(EnemyType::STANDARD_NORMAL);
        for (int i = 0; i < hover; ++i)
            Level::enemyKilled(EnemyType::HOVER_NORMAL);
        for (int i = 0; i < head; ++i)
            Level::enemyKilled(EnemyType::HEADCAT_NORMAL);
        for (int i = 0; i < mech; ++i)
            Level::enemyKilled(EnemyType::MECH_PAWS);
        Level::giveMoney(money);
        Level::endLevel();
        return showTally();
    }

    bool stepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i)
            driver.step();
        return done();
    }

    void tapButton(Button* button) { tapMiddleOf(driver, button); }

    HeadlessDriver driver;
    GameState* state = nullptr;
};

// Zone 1 wave 1 played to the end of its street with a few kills along the way: the tally counts
// what the level counted, the money line climbs in tens to the exact amount, and only then does
// the continue button come out and lead on.
TEST_F(WaveClearUiTest, WonFirstWaveTalliesTheKillsAndMoneyThenContinues) {
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    int moneyBefore = state->money;
    int endsBefore = Level::getEndLevelCalls();
    driver.stepSeconds(5);
    const int kills[] = {EnemyType::STANDARD_NORMAL, EnemyType::STANDARD_FAST,
                         EnemyType::STANDARD_STRONG, EnemyType::HOVER_FAST,
                         EnemyType::HOVER_STRONG,    EnemyType::HEADCAT_ZUB,
                         EnemyType::MECH_PAWS};
    for (int type : kills)
        Level::enemyKilled(type);
    Level::giveMoney(50);
    Level::giveMoney(45);
    const int counted[] = {Level::getNumberOfStandardCatsKilled(),
                           Level::getNumberOfHoverCatsKilled(), Level::getNumberOfHeadCatsKilled(),
                           Level::getNumberOfMechCatsKilled()};
    EXPECT_EQ(counted[0], 3);
    // Nobody plays, so nobody may die before the street runs out.
    ASSERT_TRUE(stepUntil(
        [&] {
            state->playerHealth = GameState::PLAYER_MAX_HEALTH;
            return Level::getEndLevelCalls() > endsBefore;
        },
        6000));
    ASSERT_EQ(state->money, moneyBefore + 95);

    WaveClearUi* ui = showTally();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Level::getNumberOfStandardCatsKilled(), 0);
    EXPECT_EQ(Level::getNumberOfHoverCatsKilled(), 0);
    EXPECT_EQ(Level::getNumberOfHeadCatsKilled(), 0);
    EXPECT_EQ(Level::getNumberOfMechCatsKilled(), 0);
    EXPECT_FALSE(state->waveInProgress);
    Button* next = ui->getContinueButton();
    ASSERT_NE(next, nullptr);

    // The money text of every frame; the button stays shut until the count is over.
    std::vector<std::string> perFrame;
    for (int i = 0; i < 120 && next->getState() == Button::STATE_DISABLED; ++i) {
        driver.step();
        if (ui->getTallyStage() < WaveClearUi::STAGE_FINISHED) {
            EXPECT_EQ(next->getState(), Button::STATE_DISABLED);
        }
        perFrame.push_back(ui->getMoneyLabel()->getString());
    }
    auto ten = std::find(perFrame.begin(), perFrame.end(), pound + "10");
    ASSERT_NE(ten, perFrame.end());
    std::vector<std::string> climb(ten, std::min(ten + 10, perFrame.end()));
    std::vector<std::string> expected;
    for (int money = 10; money <= 90; money += 10)
        expected.push_back(pound + std::to_string(money));
    expected.push_back(pound + "95");
    EXPECT_EQ(climb, expected);
    EXPECT_TRUE(std::all_of(ten + 9, perFrame.end(),
                            [](const std::string& t) { return t == pound + "95"; }));
    ASSERT_EQ(next->getState(), Button::STATE_UP);
    EXPECT_EQ(ui->getStandardLabel()->getString(), "x" + std::to_string(counted[0]));
    EXPECT_EQ(ui->getHoverLabel()->getString(), "x" + std::to_string(counted[1]));
    EXPECT_EQ(ui->getHeadLabel()->getString(), "x" + std::to_string(counted[2]));
    EXPECT_EQ(ui->getMechLabel()->getString(), "x" + std::to_string(counted[3]));
    EXPECT_EQ(counted[1], 2);
    EXPECT_EQ(counted[2], 1);
    EXPECT_EQ(counted[3], 1);
    EXPECT_EQ(ui->getEarnedLabel()->getString(), "Earned:");
    float buttonHeight = next->getGameSprite()->getCollisionBox().size.height;
    EXPECT_FLOAT_EQ(next->getPositionY(), -buttonHeight);

    saveScreenshot(driver, "wave_clear_tally");

    tapButton(next);
    driver.step();
    EXPECT_EQ(state->currentZone, 0);
    EXPECT_EQ(state->currentWave, 1);
    EXPECT_EQ(GameArea::getCurrentGameArea(), nullptr);
    EXPECT_EQ(RunReport::runningScreenName(), "MidWaveScene");
    EXPECT_EQ(state->currentWave, 1);
}

TEST_F(WaveClearUiTest, PanelHangsFromTheTopOfThePlayAreaWithTheCountsBesideTheirCats) {
    WaveClearUi* ui = wonWave(1, 1, 1, 1, 0);
    ASSERT_NE(ui, nullptr);
    engine::Size panel = ui->getGameSprite()->getCollisionBox().size;
    float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    EXPECT_FLOAT_EQ(ui->getPositionX(), visibleWidth / 2 - panel.width / 2);
    EXPECT_FLOAT_EQ(ui->getPositionY() + panel.height, 180 - 2);
    // The counts sit right of each family's front picture: 32, 34, 28 and 44 points wide.
    EXPECT_EQ(ui->getStandardLabel()->getPosition(), engine::Vec2(30 + 10 + 32 + 2 + 4, 83));
    EXPECT_EQ(ui->getHoverLabel()->getPosition(), engine::Vec2(30 + 101 + 34 + 2, 83));
    EXPECT_EQ(ui->getHeadLabel()->getPosition(), engine::Vec2(30 + 3 + 28 + 2 - 6, 37));
    EXPECT_EQ(ui->getMechLabel()->getPosition(), engine::Vec2(30 + 75 + 44 + 2, 37));
    EXPECT_EQ(ui->getMoneyLabel()->getAnchorPoint(), engine::Vec2(1, 0.5f));
    // The continue button waits behind the panel, against its right edge.
    Button* next = ui->getContinueButton();
    EXPECT_EQ(next->getLocalZOrder(), -1000);
    EXPECT_FLOAT_EQ(next->getPositionX() + next->getGameSprite()->getCollisionBox().size.width,
                    panel.width - 5);
    EXPECT_FLOAT_EQ(next->getPositionY(), 0);
}

// The boss wave that closes a zone, and the final zone, go straight on without a tally.
TEST_F(WaveClearUiTest, OnlyWavesBeforeAZoneBossShowTheTally) {
    struct Case {
        int zone;
        int wave;
        bool tally;
    };
    for (Case c : {Case{0, 3, true}, Case{0, 4, false}, Case{3, 4, false}, Case{4, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.zone) + "-" + std::to_string(c.wave));
        driver.runTestLevel();
        driver.step();
        state->currentZone = c.zone;
        state->currentWave = c.wave;
        Level::endLevel();
        EXPECT_EQ(driver.find<WaveClearUi>() != nullptr, c.tally);
        driver.step();
    }
}

// Later families stay blank until their turn; each family, even an empty one, costs one 0.02 s
// tick after its count is reached, and cats are counted one per tick.
TEST_F(WaveClearUiTest, FamiliesCountInTurnOneCatPerTick) {
    struct Case {
        int standard;
        float notYetSeconds;  // the money count has not started yet
        float startedSeconds; // it has by now
    };
    // No kills: four ticks, 0.08 s. Fifty standard cats: 50 more ticks, 1 s.
    for (Case c : {Case{0, 0.06f, 0.1f}, Case{50, 1.04f, 1.12f}}) {
        SCOPED_TRACE(c.standard);
        WaveClearUi* ui = wonWave(c.standard, 0, 0, 0, 30);
        ASSERT_NE(ui, nullptr);
        driver.step();
        EXPECT_EQ(ui->getStandardLabel()->getString(), "x0");
        EXPECT_EQ(ui->getHoverLabel()->getString(), "");
        EXPECT_EQ(ui->getMoneyLabel()->getString(), "");
        driver.stepSeconds(c.notYetSeconds - 1.0f / 60);
        EXPECT_LT(ui->getTallyStage(), WaveClearUi::STAGE_MONEY);
        EXPECT_EQ(ui->getShownMoney(), 0);
        driver.stepSeconds(c.startedSeconds - c.notYetSeconds);
        EXPECT_GE(ui->getTallyStage(), WaveClearUi::STAGE_MONEY);
        EXPECT_EQ(ui->getStandardLabel()->getString(), "x" + std::to_string(c.standard));
        EXPECT_EQ(ui->getMechLabel()->getString(), "x0");
    }
}

TEST_F(WaveClearUiTest, MidCountStandardCatsShowOneByOne) {
    WaveClearUi* ui = wonWave(50, 0, 0, 0, 0);
    ASSERT_NE(ui, nullptr);
    driver.stepSeconds(0.5f);
    int halfway = std::stoi(ui->getStandardLabel()->getString().substr(1));
    EXPECT_GT(halfway, 20);
    EXPECT_LT(halfway, 30);
    EXPECT_EQ(ui->getTallyStage(), WaveClearUi::STAGE_STANDARD);
}

TEST_F(WaveClearUiTest, NothingEarnedShowsPoundZeroAndTheButtonFollowsOneTickLater) {
    WaveClearUi* ui = wonWave(0, 0, 0, 0, 0);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(stepUntil([&] { return ui->getTallyStage() == WaveClearUi::STAGE_MONEY; }, 30));
    driver.step();
    EXPECT_EQ(ui->getEarnedLabel()->getString(), "Earned:");
    EXPECT_EQ(ui->getMoneyLabel()->getString(), pound + "0");
    Button* next = ui->getContinueButton();
    EXPECT_FLOAT_EQ(next->getPositionY(), 0);
    driver.step(2);
    EXPECT_EQ(ui->getTallyStage(), WaveClearUi::STAGE_FINISHED);
    EXPECT_LT(next->getPositionY(), 0);
}

// A touch during the count shows everything at once; the button slides 3 points a frame, ignores
// presses on the way, and opens in the frame it comes to rest just under the panel.
TEST_F(WaveClearUiTest, TouchSkipsTheCountAndTheButtonOpensOnlyAtRest) {
    WaveClearUi* ui = wonWave(12, 3, 2, 1, 230);
    ASSERT_NE(ui, nullptr);
    driver.step(3);
    driver.tap(20, 170);
    EXPECT_EQ(ui->getTallyStage(), WaveClearUi::STAGE_FINISHED);
    Button* next = ui->getContinueButton();
    float height = next->getGameSprite()->getCollisionBox().size.height;
    ASSERT_GT(height, 3);
    float y = next->getPositionY();
    driver.step();
    EXPECT_EQ(ui->getStandardLabel()->getString(), "x12");
    EXPECT_EQ(ui->getHoverLabel()->getString(), "x3");
    EXPECT_EQ(ui->getHeadLabel()->getString(), "x2");
    EXPECT_EQ(ui->getMechLabel()->getString(), "x1");
    EXPECT_EQ(ui->getMoneyLabel()->getString(), pound + "230");
    int wave = state->currentWave;
    while (y - 3 > -height) {
        EXPECT_FLOAT_EQ(next->getPositionY(), y - 3);
        EXPECT_EQ(next->getState(), Button::STATE_DISABLED);
        y -= 3;
        tapButton(next);
        EXPECT_EQ(state->currentWave, wave);
        driver.step();
    }
    EXPECT_FLOAT_EQ(next->getPositionY(), -height);
    EXPECT_EQ(next->getState(), Button::STATE_UP);
    // The count does not start again after the skip.
    driver.stepSeconds(0.5f);
    EXPECT_EQ(ui->getMoneyLabel()->getString(), pound + "230");
    EXPECT_FLOAT_EQ(next->getPositionY(), -height);
}

} // namespace
