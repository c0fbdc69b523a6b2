// The set-up every screen shares, the touch entry, and the money, kill and unlock accounting.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "framework/TimeKeeper.h"
#include "level/Level.h"
#include "menus/SurvivalScene.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

#include <climits>

#include <string>
#include <vector>

namespace {

// Logs which hooks a touch reached.
class TouchProbe : public GameObject {
public:
    // The log is borrowed, not owned, and several probes share one, so their entries stand in the
    // order the hooks were called. The box is in the probe's own space: at (100, 100) it covers
    // 100 to 120 both ways.
    static TouchProbe* make(std::vector<std::string>* log, std::string name) {
        auto* p = engine::createAutoreleased<TouchProbe>();
        p->log = log;
        p->name = std::move(name);
        p->getGameSprite()->setCollisionBox({0, 0, 20, 20});
        return p;
    }
    // Each hook only logs and returns false, so no probe claims a touch and the later ones still
    // get their turn.
    bool onTouchStart(engine::Touch*, engine::Event*) override { return note("start"); }
    bool onTouchRelease(engine::Touch*, engine::Event*) override { return note("release"); }
    bool onGlobalTouchStart(engine::Touch*, engine::Event*) override { return note("gstart"); }
    bool onGlobalTouchRelease(engine::Touch*, engine::Event*) override { return note("grelease"); }
    bool onGlobalTouchMove(engine::Touch*, engine::Event*) override { return note("gmove"); }
    bool note(const std::string& what) {
        log->push_back(name + " " + what);
        return false;
    }
    std::vector<std::string>* log = nullptr;
    std::string name;
};

class LevelTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    GameState* state = GameState::getInstance();
};

TEST_F(LevelTest, TheScreensOwnSetUpSeesAResetRunFreshCountersAndTheClockUnderItsLayer) {
    // Dirties the run before the level starts, so the checks inside the set-up prove a reset and
    // not just default values. Money is the exception: it must survive and become the level's
    // starting sum.
    state->scrollSpeed = 3;
    state->paused = true;
    state->playerHealth = 10;
    Level::enemyKilled(0);
    state->money = 40;
    bool checked = false;
    TestLevel* level = driver.runTestLevel([&](TestLevel& l) {
        EXPECT_EQ(state->scrollSpeed, 0);
        EXPECT_FALSE(state->paused);
        EXPECT_EQ(state->playerHealth, GameState::PLAYER_MAX_HEALTH);
        EXPECT_EQ(Level::getNumberOfStandardCatsKilled(), 0);
        EXPECT_EQ(TimeKeeper::getInstance()->getParent(), &l);
        EXPECT_EQ(Level::getMoneyOnLevelStart(), 40);
        checked = true;
    });
    // Without this flag the expectations in the callback would pass unnoticed if it were never
    // called.
    EXPECT_TRUE(checked);
    double before = TimeKeeper::getInstance()->getTime();
    // The clock has to run on while the game is paused: 60 steps make 1 second.
    state->paused = true;
    driver.step(60);
    EXPECT_NEAR(TimeKeeper::getInstance()->getTime() - before, 1.0, 1e-3);

    // The next screen takes the clock over and it keeps counting from where it was.
    TestLevel* next = TestLevel::create();
    // Starting the second layer moves the clock to it. The 30 steps that follow bring the total to
    // 1.5 seconds, measured from the same starting value.
    driver.runLayer(next);
    EXPECT_EQ(TimeKeeper::getInstance()->getParent(), next);
    driver.step(30);
    EXPECT_NEAR(TimeKeeper::getInstance()->getTime() - before, 1.5, 1e-3);
    (void)level;
}

TEST_F(LevelTest, TouchesReachGameObjectsUnderTheLevelAndMovesOnlyStoreThePoint) {
    std::vector<std::string> log;
    TouchProbe* hit = nullptr;
    TouchProbe* nested = nullptr;
    driver.runTestLevel([&](TestLevel& l) {
        hit = TouchProbe::make(&log, "hit");
        hit->setPosition(100, 100);
        l.addChild(hit);
        nested = TouchProbe::make(&log, "nested");
        nested->setPosition(100, 100);
        hit->addChild(nested);
        // Under a plain node: out of the dispatch.
        engine::Node* plain = engine::Node::create();
        l.addChild(plain);
        plain->addChild(TouchProbe::make(&log, "hidden"));
    });
    // Falls within hit's box, so hit gets both the global and the local start.
    driver.press(105, 105);
    EXPECT_EQ(state->lastTouchX, 105);
    // Were moves dispatched, the probes would log gmove here; the expected log has none.
    driver.drag(150, 40);
    EXPECT_EQ(state->lastTouchX, 150);
    EXPECT_EQ(state->lastTouchY, 40);
    // Let go outside hit's box, so only the global release is heard.
    driver.release(150, 40);
    // nested sits at (100, 100) inside hit, so (105, 105) is 205 in its space: outside its box.
    EXPECT_EQ(log, (std::vector<std::string>{"hit gstart", "hit start", "nested gstart",
                                             "hit grelease", "nested grelease"}));
    EXPECT_EQ(state->lastTouchY, 40);
}

TEST_F(LevelTest, AnObjectRemovedByATouchHandlerDoesNotBreakThePass) {
    struct Remover : TouchProbe {
        bool onGlobalTouchStart(engine::Touch* t, engine::Event* e) override {
            // Removes the victim before logging its own entry, while the pass over the objects is
            // still under way.
            if (victim != nullptr) victim->removeFromParent();
            return TouchProbe::onGlobalTouchStart(t, e);
        }
        engine::Node* victim = nullptr;
    };
    std::vector<std::string> log;
    driver.runTestLevel([&](TestLevel& l) {
        // Built by hand because make() creates plain probes. The tap at (300, 170) misses the
        // victim's box at the origin, so only global hooks appear in the log, and by the release
        // the victim has left the level and hears nothing.
        auto* remover = engine::createAutoreleased<Remover>();
        remover->log = &log;
        remover->name = "remover";
        TouchProbe* victim = TouchProbe::make(&log, "victim");
        remover->victim = victim;
        l.addChild(remover);
        l.addChild(victim);
    });
    driver.tap(300, 170);
    // The victim was in the snapshot, so it still hears the touch that removed it.
    EXPECT_EQ(log,
              (std::vector<std::string>{"remover gstart", "victim gstart", "remover grelease"}));
}

// The id indexes allyUnlocked or weaponUnlocked, depending on isAlly.
struct UnlockCase {
    int zone;
    int wave;
    bool isAlly;
    int id;
};

TEST_F(LevelTest, EachUnlockRuleFiresAtAndBeyondItsWaveAndOnlyOnce) {
    const UnlockCase rules[] = {
        {0, 2, true, 6},  {1, 1, true, 8},  {2, 0, true, 1},  {2, 4, true, 7},  {0, 1, false, 1},
        {0, 4, false, 2}, {1, 2, false, 3}, {2, 1, false, 4}, {3, 1, false, 6},
    };
    for (const UnlockCase& rule : rules) {
        for (auto [zone, wave] : {std::pair{rule.zone, rule.wave},
                                  {rule.zone + 1, rule.wave},
                                  {rule.zone, rule.wave + 1},
                                  {rule.zone - 1, rule.wave},
                                  {rule.zone, rule.wave - 1}}) {
            // Each point starts from a fresh state, as unlocks would otherwise carry over from the
            // point before. The old pointer dies with the instance and must be fetched again.
            GameState::destroyInstance();
            state = GameState::getInstance();
            // Zone and wave are compared separately, not as one running order: a rule at 2/1 does
            // not fire at 3/0. The points one step back can be -1, and there the rule must stay
            // quiet too.
            bool expected = zone >= rule.zone && wave >= rule.wave;
            Level::handleUnlocksOnWaveCompletion(zone, wave);
            bool flag = rule.isAlly ? state->allyUnlocked[rule.id] : state->weaponUnlocked[rule.id];
            EXPECT_EQ(flag, expected)
                << "rule " << rule.zone << "/" << rule.wave << " at " << zone << "/" << wave;
            // The marker is shared by all allies or all weapons, so it is checked only where the
            // rule fires. At 1/1 weapon 3 stays locked, yet the rule for weapon 1 still sets
            // newWeapon.
            bool marker = rule.isAlly ? state->newLightAlly : state->newWeapon;
            if (expected) {
                EXPECT_TRUE(marker);
            }
            // Every rule that fired is spent: a second completion marks nothing new.
            state->newLightAlly = state->newWeapon = false;
            Level::handleUnlocksOnWaveCompletion(zone, wave);
            EXPECT_FALSE(state->newLightAlly || state->newWeapon);
        }
    }
}

TEST_F(LevelTest, ReplayingACompletedWaveDoesNotMarkTheAllyNewAgain) {
    Level::handleUnlocksOnWaveCompletion(0, 2);
    EXPECT_TRUE(state->allyUnlocked[6]);
    EXPECT_TRUE(state->newLightAlly);
    // Cleared by hand, so that a marker seen after the replay can only come from the replay.
    state->newLightAlly = false;
    Level::handleUnlocksOnWaveCompletion(0, 2);
    EXPECT_FALSE(state->newLightAlly);
}

TEST_F(LevelTest, TheNextWaveRuleOpensTheNextWaveOrTheNextZone) {
    struct Case {
        int zone, wave;
        int openZone, openWave; // -1: nothing opens
    };
    // Waves run from 0 to 4, so 0/3 opens 0/4 while 0/4 opens 1/0. Zone 4 ends at wave 0 and opens
    // nothing.
    const Case cases[] = {
        {0, 0, 0, 1}, {0, 3, 0, 4}, {0, 4, 1, 0}, {2, 4, 3, 0}, {3, 4, 4, 0}, {4, 0, -1, -1},
    };
    for (const Case& c : cases) {
        GameState::destroyInstance();
        state = GameState::getInstance();
        state->currentZone = c.zone;
        state->currentWave = c.wave;
        bool before[5][5];
        // Copies the 5 by 5 table as 25 flat flags. Waves that are open from the start are thereby
        // not mistaken for newly opened ones.
        std::copy(&state->levelWaveUnlocked[0][0], &state->levelWaveUnlocked[0][0] + 25,
                  &before[0][0]);
        Level::handleUnlocksOnWaveCompletion(c.zone, c.wave);
        for (int z = 0; z < 5; ++z) {
            for (int w = 0; w < 5; ++w) {
                // Every cell is looked at, so a wave opened in addition to the right one fails as
                // well.
                bool opened = state->levelWaveUnlocked[z][w] && !before[z][w];
                EXPECT_EQ(opened, z == c.openZone && w == c.openWave)
                    << "after " << c.zone << "/" << c.wave << " at " << z << "/" << w;
            }
        }
        if (c.openZone >= 0) {
            EXPECT_TRUE(state->levelUnlocked[c.openZone]);
        }
    }
}

TEST_F(LevelTest, SurvivalMoneyIsAFractionBookedAtOnceAndCareerMoneyWaitsForTheEnd) {
    struct Case {
        int difficulty;
        int start, amount, expected;
    };
    // Amounts are cut down to whole money: 25 gives 12 at hard, 10 gives 3 at medium and 3 gives
    // nothing at easy. An unknown difficulty, 7, pays nothing, and the last case must stop at
    // INT_MAX.
    const Case survival[] = {
        {SurvivalScene::SURVIVAL_DIFFICULTY_HARD, 0, 25, 12},
        {SurvivalScene::SURVIVAL_DIFFICULTY_EASY, 0, 3, 0},
        {SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM, 10, 10, 13},
        {7, 5, 100, 5},
        {SurvivalScene::SURVIVAL_DIFFICULTY_HARD, INT_MAX - 1, 100, INT_MAX},
    };
    state->gameMode = 1;
    for (const Case& c : survival) {
        SurvivalScene::setDifficultyLevel(c.difficulty);
        state->money = c.start;
        Level::giveMoney(c.amount);
        EXPECT_EQ(state->money, c.expected) << "difficulty " << c.difficulty;
    }
    // The difficulty is still hard from the last case, so the unchanged 0 is due to the cameo
    // alone.
    state->cameoModeActive = true;
    state->money = 0;
    Level::giveMoney(100);
    EXPECT_EQ(state->money, 0);

    state->cameoModeActive = false;
    state->gameMode = 0;
    state->money = 50;
    // The career part needs a started level, which begins with an empty accumulator. The 10 and 15
    // gather there as 25, and endLevel books them: 50 + 25 = 75, in the state and in the store.
    driver.runTestLevel();
    Level::giveMoney(10);
    Level::giveMoney(15);
    EXPECT_EQ(state->money, 50);
    EXPECT_EQ(Level::getMoneyAccumulator(), 25);
    Level::endLevel();
    EXPECT_EQ(state->money, 75);
    EXPECT_TRUE(state->levelWavePlayed[0][0]);
    EXPECT_TRUE(driver.store().hasKey("money"));
    EXPECT_EQ(driver.store().getIntegerForKey("money"), 75);
}

TEST_F(LevelTest, MoneyStopsAtTheLargestSumInsteadOfTurningNegative) {
    state->money = INT_MAX - 5;
    driver.runTestLevel();
    // Two sums would overflow here: the accumulator at the second gift, and the booking, which
    // adds INT_MAX to INT_MAX - 5.
    Level::giveMoney(INT_MAX);
    Level::giveMoney(10);
    EXPECT_EQ(Level::getMoneyAccumulator(), INT_MAX);
    Level::endLevel();
    EXPECT_EQ(state->money, INT_MAX);
    EXPECT_EQ(driver.store().getIntegerForKey("money"), INT_MAX);
}

TEST_F(LevelTest, ADeathBooksNoneOfTheWavesMoney) {
    driver.runTestLevel();
    Level::giveMoney(30);
    // endLevel is never called, so the 30 stay unbooked, and the next screen's set-up empties the
    // accumulator.
    driver.runLayer(TestLevel::create()); // the next screen after the death screen
    driver.step();
    EXPECT_EQ(Level::getMoneyAccumulator(), 0);
    EXPECT_EQ(state->money, 0);
}

TEST_F(LevelTest, KillsAreCountedByKindInCareerAndByRuleInSurvival) {
    // Expected career counter per type: s standard, h hover, c head, m mech, - nowhere.
    const std::string career = "ssshhhcccccc--cccmmm-";
    // Expected survival count: 1 counts, 0 does not (cameo victims and the reserved kinds).
    const std::string survival = "111111000010001111111";
    // The type is the index into both strings. Type 20 is no known kind: career counts it nowhere,
    // survival still counts it.
    for (int type = 0; type <= 20; ++type) {
        state->gameMode = 0;
        Level::clearKillBuffer();
        Level::enemyKilled(type);
        // Collects a letter for each counter that reads 1, so a kill booked under two kinds gives
        // two letters and fails.
        std::string counted;
        if (Level::getNumberOfStandardCatsKilled() == 1) counted += 's';
        if (Level::getNumberOfHoverCatsKilled() == 1) counted += 'h';
        if (Level::getNumberOfHeadCatsKilled() == 1) counted += 'c';
        if (Level::getNumberOfMechCatsKilled() == 1) counted += 'm';
        EXPECT_EQ(counted.empty() ? "-" : counted, std::string(1, career[type])) << type;

        state->gameMode = 1;
        state->survivalCatsKilled = 0;
        Level::clearKillBuffer();
        Level::enemyKilled(type);
        EXPECT_EQ(state->survivalCatsKilled, survival[type] - '0') << type;
        EXPECT_EQ(Level::getNumberOfStandardCatsKilled() + Level::getNumberOfHoverCatsKilled() +
                      Level::getNumberOfHeadCatsKilled() + Level::getNumberOfMechCatsKilled(),
                  0);
        // The count is not cleared first: the expected value is the same as before, so the cameo
        // kill must add nothing.
        state->cameoModeActive = true;
        Level::enemyKilled(type);
        EXPECT_EQ(state->survivalCatsKilled, survival[type] - '0') << type;
        state->cameoModeActive = false;
    }
}

TEST_F(LevelTest, TheLastWaveOfTheFinalZoneKeepsTheZoneAndWave) {
    state->currentZone = 4;
    state->currentWave = 0;
    // Zone 4 has no wave after 0, so nothing moves on, but the previous level is still recorded.
    Level::continueToNextWave();
    EXPECT_EQ(state->currentZone, 4);
    EXPECT_EQ(state->currentWave, 0);
    EXPECT_EQ(Level::getPreviousLevel(), 4);

    state->currentZone = 0;
    state->currentWave = 4;
    Level::continueToNextWave();
    EXPECT_EQ(state->currentZone, 1);
    EXPECT_EQ(state->currentWave, 0);
    // Holds the zone that was just left, 0, although the current zone is already 1.
    EXPECT_EQ(Level::getPreviousLevel(), 0);
}

} // namespace
