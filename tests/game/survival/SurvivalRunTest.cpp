// The survival runs played through the game: how each is set up, the distance score, what a kill
// pays, the cameo run's borrowing, and a retry from the death screen.
#include "game/hud/HudTestHelpers.h"
#include "support/GameProcess.h"
#include "support/HeadlessDriver.h"

#include "allies/AllyData.h"
#include "enemies/EnemyStandardNormal.h"
#include "framework/GameArea.h"
#include "harness/RunReport.h"
#include "hud/YouDied.h"
#include "menus/Button.h"
#include "pickups/PickupConfig.h"
#include "pickups/PowerupBar.h"
#include "pickups/PowerupType.h"
#include "player/PlayableBase.h"
#include "player/WeaponData.h"
#include "state/GameState.h"
#include "survival/SurvivalFizzleBopModeScene.h"
#include "survival/SurvivalScoreManager.h"
#include "world/ParallaxBackground.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Label.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int NONE = PowerupType::POWERUP_NONE;
constexpr int PUG = PowerupType::POWERUP_PUG;
constexpr int DUBSTEP = PowerupType::POWERUP_DUBSTEP;
constexpr int TRAINS = PowerupType::POWERUP_TRAINS;

// Each test gets a fresh fixture, so the driver is built anew every time and already exists when
// SetUp fetches the GameState singleton. Tests write their inputs into state, open a screen with
// start(), step frames and read the results back through state or driver.find. Several tests loop
// over start(), so what one pass leaves in state is still there for the next unless the test sets
// it again.
class SurvivalRunTest : public ::testing::Test {
protected:
    void SetUp() override { state = GameState::getInstance(); }

    // Opens a run as the command line does; the screen takes over on the next frame.
    void start(const std::string& screen) {
        // A fatal failure here returns from this helper only: the frame is not stepped, but the
        // calling test carries on. The screen name is added to the message because callers loop
        // over several.
        ASSERT_TRUE(driver.startScreen(screen)) << screen;
        driver.step();
    }

    // A standard cat (worth 10) shot dead in the street.
    void killACat() {
        // The cat is placed and added to the running game area before postConstruct(), so a run
        // must already be on screen when this is called. The frame stepped at the end comes before
        // any caller reads the money.
        EnemyStandardNormal* cat = EnemyStandardNormal::create();
        cat->setPosition(220, 50);
        GameArea::getCurrentGameArea()->addChild(cat, 2950);
        cat->postConstruct();
        cat->dealDamage(1000);
        driver.step();
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
};

} // namespace

TEST_F(SurvivalRunTest, EachDifficultySetsItsPaceCratesAndScenery) {
    struct Case {
        const char* screen;
        const char* layer;
        float speed;
        float crateChance;
        int stillBackdrops;
    } cases[] = {
        {"survival:easy", "SurvivalEasyScene", 1.0f, 0.03f, 0},
        {"survival:medium", "SurvivalNormalScene", 1.2f, 0.1f, 0},
        {"survival:hard", "SurvivalHardScene", 1.4f, 0.1f, 2},
    };
    // Set before the first start, so that the check on getMissing() after the loop covers all
    // three runs.
    engine::FileUtils::getInstance()->setStrictAssets(true);
    for (const Case& c : cases) {
        start(c.screen);
        EXPECT_EQ(RunReport::runningScreenName(), c.layer);
        EXPECT_EQ(state->gameMode, 1);
        EXPECT_FALSE(state->cameoModeActive);
        EXPECT_FLOAT_EQ(state->scrollSpeed, c.speed);
        EXPECT_TRUE(state->waveInProgress);
        EXPECT_FLOAT_EQ(PickupConfig::getPickupSpawnProbability(), c.crateChance);
        for (int kind = 0; kind < PickupConfig::PICKUP_NUMBEROFPICKUPS; ++kind)
            EXPECT_TRUE(PickupConfig::getPickupEnabled(kind));
        EXPECT_NE(driver.find<PowerupBar>(), nullptr);
        // Each comparison adds 0 or 1, so this counts the backdrops whose ratio is exactly zero.
        // Only the hard run is expected to have any.
        int still = 0;
        for (ParallaxBackground* backdrop : driver.findAll<ParallaxBackground>())
            still += backdrop->getMovementRatio() == 0;
        EXPECT_EQ(still, c.stillBackdrops);

        // Two units of score per point of scroll, a hundred units to the metre.
        float before = SurvivalScoreManager::getScore();
        driver.step(100);
        // A hundred frames at two units per point of scroll give 200 units on easy, 240 on medium
        // and 280 on hard, that is 2.00, 2.40 and 2.80 metres.
        EXPECT_NEAR(SurvivalScoreManager::getScore() - before, 200 * c.speed, 0.01f);
        char expected[24];
        SurvivalScoreManager::formatMetres(SurvivalScoreManager::getScore(), expected,
                                           sizeof expected);
        // The expected text is made from the current score with the formatter, so this checks that
        // the label has kept up with the score.
        EXPECT_EQ(driver.find<SurvivalScoreManager>()->getLabel()->getString(), expected);
    }
    EXPECT_TRUE(engine::FileUtils::getInstance()->getMissing().empty());
}

TEST_F(SurvivalRunTest, TheRunIsPlayedAsTheChosenCharacterWithItsOwnWeapon) {
    // Both cases select weapon 4. Character 0 keeps that choice, while character 3 must override
    // it with the weapon listed in its own ally data.
    struct Case {
        int character;
        int weapon;
    } cases[] = {{0, 4}, {3, AllyData::allyData[3].weaponId}};
    for (const Case& c : cases) {
        state->survivalCharacterId = c.character;
        state->survivalSelectedWeaponId = 4;
        start("survival:medium");
        // More than one PlayableBase may be found, so the one marked playable is picked out.
        // Starting from null makes a run without a player stop at the assertion below.
        PlayableBase* player = nullptr;
        for (PlayableBase* character : driver.findAll<PlayableBase>())
            if (character->getIsPlayable()) player = character;
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getAllyId(), c.character);
        EXPECT_EQ(state->runWeaponId, c.weapon);
        EXPECT_EQ(state->equippedWeaponId, c.weapon);
    }
    // The cameo run is always Tom's.
    state->survivalCharacterId = 3;
    // Character 3 is still selected here, so finding ally 0 as the player shows that the cameo run
    // ignores the selection.
    start("cameo:fizzlebop");
    for (PlayableBase* character : driver.findAll<PlayableBase>()) {
        if (character->getIsPlayable()) {
            EXPECT_EQ(character->getAllyId(), 0);
        }
    }
}

TEST_F(SurvivalRunTest, TheDistanceReadsInMetresWithTwoDecimals) {
    // The hundredths are cut off, not rounded: 1234.9 units are 12.349 metres and read 12.34m. The
    // pair 99 and 100 covers the step to a whole metre.
    struct {
        float units;
        const char* text;
    } cases[] = {
        {0, "0.00m"}, {1234.9f, "12.34m"}, {99, "0.99m"}, {100, "1.00m"}, {250000, "2500.00m"}};
    for (const auto& c : cases) {
        char text[24];
        SurvivalScoreManager::formatMetres(c.units, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
}

TEST_F(SurvivalRunTest, ARunWhoseCharacterDiesAtOnceScoresNothing) {
    // The screen is opened without start(), which would step a frame and let the run begin before
    // the health is set to zero.
    ASSERT_TRUE(driver.startScreen("survival:easy"));
    // Before the run's first frame.
    state->playerHealth = 0;
    // A living character would cover 120 units in these 60 frames on easy, and the label would
    // read 1.20m.
    driver.step(60);
    EXPECT_EQ(SurvivalScoreManager::getScore(), 0);
    EXPECT_EQ(driver.find<SurvivalScoreManager>()->getLabel()->getString(), "0.00m");
}

TEST_F(SurvivalRunTest, AKillPaysAShareOfItsValueAtOnceByDifficulty) {
    struct Case {
        const char* screen;
        int paid;
    } cases[] = {
        {"survival:easy", 2}, {"survival:medium", 3}, {"survival:hard", 5}, {"cameo:fizzlebop", 0}};
    for (const Case& c : cases) {
        // Reset on each pass so that the pay from the previous run does not add up. Of the cat's
        // 10, easy pays 2, medium 3 and hard 5; the cameo run pays nothing.
        state->money = 100;
        start(c.screen);
        killACat();
        EXPECT_EQ(state->money, 100 + c.paid) << c.screen;
    }
}

TEST_F(SurvivalRunTest, ACameoRunBorrowsAWeaponAndTheSlotsAndGivesThemBackAsTheyWere) {
    // Only the assault rifle is owned, with a part-spent reserve.
    std::fill(std::begin(state->weaponBought), std::end(state->weaponBought), false);
    // With all other weapons cleared, the run can only borrow weapon 3.
    state->weaponBought[3] = true;
    state->weaponAmmoRemaining[3] = 17;
    // Two different powerups around an empty slot show that both the order and the gap come back.
    const std::array<int, 3> slots = {PUG, NONE, TRAINS};
    std::copy(slots.begin(), slots.end(), state->powerupHeld);

    start("cameo:rollobask");
    EXPECT_EQ(RunReport::runningScreenName(), "SurvivalFizzleBopModeScene");
    EXPECT_TRUE(state->cameoModeActive);
    EXPECT_EQ(SurvivalFizzleBopModeScene::enemyToSpawn, 8);
    EXPECT_EQ(state->runWeaponId, 3);
    EXPECT_EQ(state->equippedWeaponId, 3);
    // The borrowed weapon starts with a full reserve in place of the 17 rounds set above.
    EXPECT_EQ(state->weaponAmmoRemaining[3], WeaponData::weaponData[3].maxReserve);
    // A plain array would decay to a pointer in a comparison; std::to_array copies it so that the
    // contents are compared.
    EXPECT_EQ(std::to_array(state->powerupHeld), (std::array<int, 3>{NONE, NONE, NONE}));

    // The run spends ammunition and picks up powerups; none of it stays.
    driver.step(200);
    state->weaponAmmoRemaining[3] = 4;
    state->powerupHeld[0] = DUBSTEP;
    SurvivalFizzleBopModeScene::restoreAmmoAndPowerups();
    EXPECT_EQ(state->weaponAmmoRemaining[3], 17);
    EXPECT_EQ(std::to_array(state->powerupHeld), slots);
    // Given back once only.
    state->powerupHeld[1] = DUBSTEP;
    // If this second call restored again, it would write the saved NONE over the DUBSTEP just put
    // in the middle slot.
    SurvivalFizzleBopModeScene::restoreAmmoAndPowerups();
    EXPECT_EQ(state->powerupHeld[1], DUBSTEP);
}

TEST_F(SurvivalRunTest, ACameoRunWithNoWeaponOwnedPlaysThePistol) {
    std::fill(std::begin(state->weaponBought), std::end(state->weaponBought), false);
    // No weapon is owned, so the choice falls back to weapon 0.
    start("cameo:mopsy9");
    EXPECT_EQ(state->runWeaponId, 0);
}

TEST_F(SurvivalRunTest, RetryOnTheDeathScreenStartsTheSameRunAgain) {
    for (const char* screen : {"survival:hard", "cameo:fizzlebop"}) {
        state->powerupHeld[2] = TRAINS;
        start(screen);
        std::string layer = RunReport::runningScreenName();
        // Kept only to be compared with the child found under the same tag after the retry; it is
        // not dereferenced.
        engine::Node* first = driver.scene()->getChildByTag(0);
        state->playerHealth = 0;
        // The death screen comes up three seconds after the fall.
        for (int i = 0; i < 400 && driver.find<YouDied>() == nullptr; ++i)
            driver.step();
        // At 60 frames a second the three seconds are 180 frames, so the limit of 400 leaves room.
        // If the limit runs out, this is null and the assertion ends the test.
        YouDied* screenUp = driver.find<YouDied>();
        ASSERT_NE(screenUp, nullptr) << screen;
        driver.step(5);
        tapMiddleOf(driver, screenUp->getFirstButton());
        driver.step(2);
        EXPECT_EQ(RunReport::runningScreenName(), layer);
        EXPECT_NE(driver.scene()->getChildByTag(0), first);
        EXPECT_EQ(state->playerHealth, 100);
        // The cameo run gave the slots back before borrowing them again.
        if (state->cameoModeActive) {
            // Had the retry borrowed without giving back first, the buffer would hold the emptied
            // slot's NONE.
            EXPECT_EQ(SurvivalFizzleBopModeScene::powerupBuffer[2], TRAINS);
        }
    }
}

TEST_F(SurvivalRunTest, AHardRunInProgress) {
    // Nobody shoots here: Tom stands it out.
    PlayableBase::invincible = true;
    start("survival:hard");
    driver.step(700);
    saveScreenshot(driver, "survival_hard");
    PlayableBase::invincible = false;
}

// Ten minutes of the hardest run, played by the bot through the binary under the sanitizers.
TEST(SurvivalBotRunTest, TenMinutesOfHardSurvivalAndTheReportHasTheRun) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dir[] = "/tmp/purrzap-survival-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string reportFile = std::string(dir) + "/report.json";
    GameProcess::Outcome run = GameProcess::run(
        "--headless --start survival:hard --autoplay --invincible --seed 1 --frames 36000"
        " --strict-assets --report " +
        reportFile + " --save-dir " + std::string(dir));
    // Checked before the report is opened, with the process output as the message, so a failed run
    // is not mistaken for a parsing error.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream reportText(reportFile);
    nlohmann::json report = nlohmann::json::parse(reportText);
    EXPECT_EQ(report["frames"], 36000);
    EXPECT_EQ(report["screen"], "SurvivalHardScene");
    ASSERT_TRUE(report.contains("survival"));
    EXPECT_EQ(report["survival"]["difficulty"], 2);
    // 1.4 points a frame for 36,000 frames is at most 1008 m; the powerup shows stand still.
    double score = report["survival"]["score"];
    EXPECT_GT(score, 500);
    // In units this is 36,000 frames times 1.4 points times 2, or 100,800, and a hundred units
    // make a metre.
    EXPECT_LE(score, 1008);
    EXPECT_GT(report["survival"]["catsKilled"].get<int>(), 100);
    EXPECT_GT(report["state"]["money"].get<int>(), 0);
    std::filesystem::remove_all(dir);
}

// From the survival menu the bot sets the slider to hard by touch, plays the run until it dies and
// stays on the death screen: the report holds that run's score and when it ended.
TEST(SurvivalBotRunTest, FromTheMenuTheBotPlaysAHardRunToItsDeath) {
    char dir[] = "/tmp/purrzap-survival-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string reportFile = std::string(dir) + "/report.json";
    std::string traceFile = std::string(dir) + "/trace.jsonl";
    // This run has no --invincible, so the bot can die. The 90,000 frames are 25 minutes at 60 a
    // second, shared by the menu, the run and the death screen.
    GameProcess::Outcome run = GameProcess::run(
        "--headless --start survival-menu --autoplay --seed 1 --frames 90000 --strict-assets"
        " --report " +
        reportFile + " --trace " + traceFile + " --save-dir " + std::string(dir));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream reportText(reportFile);
    nlohmann::json report = nlohmann::json::parse(reportText);
    std::vector<std::string> scenes;
    std::vector<long> deaths;
    std::ifstream trace(traceFile);
    // The trace holds one JSON object per line. Scene changes and deaths are kept in the order
    // they happened, and other events are passed over.
    for (std::string line; std::getline(trace, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "scene") scenes.push_back(event["screen"]);
        if (event["event"] == "death") deaths.push_back(event["frame"]);
    }
    // No retry: the run that ended is the one reported.
    EXPECT_EQ(scenes, (std::vector<std::string>{"SurvivalScene", "SurvivalHardScene"}));
    // Fatal, because deaths[0] is read below and needs an entry.
    ASSERT_EQ(deaths.size(), 1u);
    ASSERT_TRUE(report.contains("survival"));
    EXPECT_EQ(report["survival"]["difficulty"], 2);
    EXPECT_EQ(report["survival"]["died"], true);
    EXPECT_EQ(report["survival"]["frameDied"], deaths[0]);
    EXPECT_GT(report["survival"]["score"].get<double>(), 0);
    EXPECT_EQ(report["state"]["health"], 0);
    EXPECT_FALSE(report.contains("career"));
    // A failed ASSERT returns before this line, which leaves the report and trace in place; a
    // failed EXPECT does not.
    std::filesystem::remove_all(dir);
}
