// The survival achievements: what earns each, what it unlocks, and that it is announced and saved
// at once.
#include "game/enemies/EnemyFixture.h"

#include "app/TweetManager.h"
#include "enemies/EnemyStandardNormal.h"
#include "events/GameEvents.h"
#include "hud/AchievementUnlockedNotification.h"
#include "hud/YouDied.h"
#include "menus/SurvivalScene.h"
#include "state/AchievementData.h"
#include "state/AchievementManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>

namespace {

nlohmann::json savedFile(const HeadlessDriver& driver) {
    // The save as it is once what the game handed over has landed.
    engine::UserDefault::finishWrites();
    std::ifstream in(driver.saveDir() + "/save.json");
    // With exceptions off, a missing or half-written file gives a discarded value rather than a
    // throw at this line, so the caller's checks have to notice it.
    nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    return saved;
}

// Reads the live GameState singleton, not the fixture's pointer. Tests compare the whole set, so
// an achievement earned by mistake fails them as surely as a missing one.
std::set<int> earned() {
    std::set<int> ids;
    for (int id = 0; id < GameState::achievementCount; ++id)
        if (GameState::getInstance()->achievementUnlocked[id]) ids.insert(id);
    return ids;
}

// Puts a new GameState into survival on easy before a test, and afterwards undoes the static
// settings that outlive that state.
class AchievementTest : public EnemyTest {
protected:
    void SetUp() override {
        // Dropped before the base set-up, so that kills, allies and achievements held in memory by
        // an earlier test are gone when this one starts.
        GameState::destroyInstance();
        EnemyTest::SetUp();
        state->gameMode = 1;
        SurvivalScene::setDifficultyLevel(SurvivalScene::SURVIVAL_DIFFICULTY_EASY);
    }
    void TearDown() override {
        SurvivalScene::setDifficultyLevel(SurvivalScene::SURVIVAL_DIFFICULTY_EASY);
        // The flag and the difficulty are static and would otherwise carry over into the next
        // test. A flag left true would look like a finished share to a later death screen.
        TweetManager::successfulTweet = false;
    }
};

// A real cat shot dead in survival with 499 kills behind the player.
TEST_F(AchievementTest, The500thSurvivalKillEarnsRedDawnWithGrushaOwnedTheBannerAndASave) {
    // One short of the threshold, so the single kill below has to be the one that earns the
    // achievement.
    state->survivalCatsKilled = 499;
    start();
    auto* cat = spawn(EnemyStandardNormal::create(), 200, 50);
    cat->retain(); // watched past its death
    // A baseline, because saves may already have been counted before the kill. The test then asks
    // for exactly one more.
    int savesBefore = GameEvents::tallies().saves;
    // Stops as soon as the kill is counted. The limit of 40 shots keeps a cat that will not die
    // from hanging the run; the count then stays at 499 and the check below fails.
    for (int shot = 0; shot < 40 && state->survivalCatsKilled == 499; ++shot)
        shootOnce(cat);
    cat->release();

    EXPECT_EQ(state->survivalCatsKilled, 500);
    EXPECT_EQ(earned(), std::set<int>{AchievementData::RED_DAWN});
    EXPECT_TRUE(state->allyUnlocked[3]);
    EXPECT_TRUE(state->allyPurchased[3]) << "given, not sold";
    EXPECT_TRUE(state->newHeavyAlly);
    EXPECT_FALSE(state->newLightAlly);
    EXPECT_TRUE(AchievementUnlockedNotification::isDisplayed());
    EXPECT_EQ(GameEvents::tallies().saves, savesBefore + 1);
    EXPECT_EQ(GameEvents::tallies().achievements.back(), AchievementData::RED_DAWN);
    nlohmann::json saved = savedFile(driver);
    // The default of false makes a missing key fail in the same way as a key saved as false.
    EXPECT_EQ(saved.value("achievement0Unlocked", false), true) << saved.dump();
    EXPECT_EQ(saved.value("ally3Purchased", false), true) << saved.dump();
}

// One row of the table below: prepare sets the state before the screen starts, check makes the
// call under test, and expected is the complete set of ids that may be earned.
struct Case {
    const char* name;
    std::function<void(GameState&)> prepare;
    std::function<void()> check;
    std::set<int> expected;
};

// One call of a check against a prepared state, on a bare survival screen.
TEST_F(AchievementTest, EachCheckEarnsOnlyWhatItsThresholdAndModeAllow) {
    using M = AchievementManager;
    // Difficulty is a static setting of SurvivalScene and not part of GameState, so the rows that
    // use these helpers ignore the state they are given.
    auto medium = [] {
        SurvivalScene::setDifficultyLevel(SurvivalScene::SURVIVAL_DIFFICULTY_MEDIUM);
    };
    auto hard = [] { SurvivalScene::setDifficultyLevel(SurvivalScene::SURVIVAL_DIFFICULTY_HARD); };
    // A single call at 2000 kills earns 0, 1 and 2 together, while 1250 stops after 1. Distance
    // depends on difficulty: 35000 on hard earns 7 but not 6, and 40000 on easy earns nothing.
    const Case cases[] = {
        {"499 kills",
         [](GameState& s) { s.survivalCatsKilled = 499; },
         M::checkCatsKilledAchievements,
         {}},
        {"2000 kills at once",
         [](GameState& s) { s.survivalCatsKilled = 2000; },
         M::checkCatsKilledAchievements,
         {0, 1, 2}},
        {"1250 kills",
         [](GameState& s) { s.survivalCatsKilled = 1250; },
         M::checkCatsKilledAchievements,
         {0, 1}},
        {"49 saved",
         [](GameState& s) { s.survivalCiviliansSaved = 49; },
         M::checkCivilliansSavedAchievements,
         {}},
        {"50 saved",
         [](GameState& s) { s.survivalCiviliansSaved = 50; },
         M::checkCivilliansSavedAchievements,
         {3}},
        {"200 powerups",
         [](GameState& s) { s.survivalPowerupsUsed = 200; },
         M::checkPowerupsUsedAchievements,
         {4}},
        {"a share", [](GameState&) {}, M::doTwitterAchievements, {5}},
        {"30000 on medium",
         [&](GameState&) { medium(); },
         [] { M::checkSurvivalDistanceAchievements(30000); },
         {6}},
        {"24999 on medium",
         [&](GameState&) { medium(); },
         [] { M::checkSurvivalDistanceAchievements(24999); },
         {}},
        {"35000 on hard",
         [&](GameState&) { hard(); },
         [] { M::checkSurvivalDistanceAchievements(35000); },
         {7}},
        {"40000 on easy",
         [](GameState&) {},
         [] { M::checkSurvivalDistanceAchievements(40000); },
         {}},
        {"playing as Benny",
         [](GameState& s) { s.survivalCharacterId = 5; },
         M::checkCharacterPlayAsAchievements,
         {8}},
        {"playing as Tom",
         [](GameState& s) { s.survivalCharacterId = 0; },
         M::checkCharacterPlayAsAchievements,
         {}},
        {"cameo with everything",
         [](GameState& s) {
             // These counters and the character match or pass values that earn something in the
             // rows above, so the cameo flag is what holds their rewards back.
             s.cameoModeActive = true;
             s.survivalCatsKilled = 5000;
             s.survivalCiviliansSaved = 99;
             s.survivalPowerupsUsed = 999;
             s.survivalCharacterId = 5;
         },
         [] {
             M::checkCatsKilledAchievements();
             M::checkCivilliansSavedAchievements();
             M::checkPowerupsUsedAchievements();
             M::doTwitterAchievements();
             M::checkSurvivalDistanceAchievements(99999);
             M::checkCharacterPlayAsAchievements();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state->deleteSave(); // the earlier case's achievements are on disk
        state->gameMode = 1;
        // An earlier row may have left medium or hard behind. This has to come before prepare,
        // which may choose another difficulty.
        SurvivalScene::setDifficultyLevel(SurvivalScene::SURVIVAL_DIFFICULTY_EASY);
        c.prepare(*state);
        start();
        c.check();
        EXPECT_EQ(earned(), c.expected);
        // Every earned achievement hands over what its row names, and only then.
        for (const AchievementData& row : AchievementData::achievementData) {
            // False for a row that was not expected, so the checks below also prove that its ally
            // or weapon stayed locked.
            bool got = c.expected.count(row.id) != 0;
            // A negative index means the row hands over no ally, and must not reach the arrays.
            if (row.unlockAlly >= 0) {
                EXPECT_EQ(state->allyUnlocked[row.unlockAlly], got) << row.title;
                // An ally for hire is unlocked but still has to be bought; the others are given
                // outright.
                EXPECT_EQ(state->allyPurchased[row.unlockAlly], got && !row.allyForHire)
                    << row.title;
            }
            if (row.unlockWeapon >= 0) {
                EXPECT_EQ(state->weaponUnlocked[row.unlockWeapon], got) << row.title;
                EXPECT_EQ(state->weaponBought[row.unlockWeapon], got) << row.title;
            }
        }
    }
}

TEST_F(AchievementTest, AnEarnedAchievementIsNeverEarnedTwice) {
    state->survivalCatsKilled = 600;
    start();
    AchievementManager::checkCatsKilledAchievements();
    // Counted after the first check, so the save made for the real award is left out. The second
    // call must add no save and must not give back the ally taken away in between.
    int saves = GameEvents::tallies().saves;
    state->allyPurchased[3] = false; // as after a change of mind the game does not offer
    AchievementManager::checkCatsKilledAchievements();
    EXPECT_EQ(GameEvents::tallies().saves, saves);
    EXPECT_FALSE(state->allyPurchased[3]);
}

// A share that went through is noticed by the death screen and credited a second later.
TEST_F(AchievementTest, ASuccessfulShareFromTheDeathScreenEarnsILoveIt) {
    start();
    state->paused = true;
    YouDied* screen = YouDied::create();
    level->getGameArea()->addChild(screen, 6000);
    screen->postConstruct();
    TweetManager::successfulTweet = true;
    // One frame lets the screen run with the flag raised but must not pay out yet. The further 1.1
    // seconds carry it past the one-second delay with a little to spare.
    driver.step();
    EXPECT_TRUE(earned().empty());
    driver.stepSeconds(1.1f);
    EXPECT_EQ(earned(), std::set<int>{AchievementData::I_LOVE_IT});
    EXPECT_TRUE(state->allyUnlocked[10]);
    EXPECT_FALSE(state->allyPurchased[10]) << "Mrs Johnson still has to be hired";
    EXPECT_TRUE(state->newLightAlly);
}

} // namespace
