// The characters' voice lines: the sets, the two limiters, and where the game speaks them.
#include "game/allies/AllyFixture.h"

#include "allies/voice/AllyDeathSoundSet.h"
#include "allies/voice/AllyHireTauntSoundSet.h"
#include "allies/voice/AllyHurtSoundSet.h"
#include "allies/voice/AllyInGameTauntSoundSet.h"
#include "allies/voice/AllyReloadingSoundSet.h"

#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class VoiceLineTest : public AllyTest {
protected:
    // The voice lines played since the last clear whose file starts with `prefix`.
    int said(const std::string& prefix = "dialogue_") const {
        int n = 0;
        for (const engine::AudioCall& call : driver.sounds())
            if (call.file.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

TEST(AllySoundSetTest, EachSetIsBuiltOnceAndHandsOutItsListsFileNames) {
    EXPECT_EQ(AllyHurtSoundSet::getInstance(), AllyHurtSoundSet::getInstance());
    const std::vector<std::string>& jen = AllyHireTauntSoundSet::getInstance()->filesOf(6);
    ASSERT_EQ(jen.size(), 3u);
    EXPECT_EQ(jen[0], "dialogue_jen_taunt_ordersReceived.m4a");
    // Empty lists and ids that are no character give nothing.
    EXPECT_EQ(AllyHurtSoundSet::getHurtSoundFile(2), nullptr);
    EXPECT_EQ(AllyInGameTauntSoundSet::getInGameTauntSoundFile(0), nullptr);
    EXPECT_EQ(AllyReloadingSoundSet::getReloadingSoundFile(6), nullptr);
    EXPECT_EQ(AllyDeathSoundSet::getDeathSoundFile(11), nullptr);
    EXPECT_EQ(AllyDeathSoundSet::getDeathSoundFile(-1), nullptr);
    // The bear grunts where the others speak of reloading.
    EXPECT_EQ(AllyReloadingSoundSet::getInstance()->filesOf(4)[0],
              "dialogue_desmond_taunt_grunt1.m4a");
}

TEST(AllySoundSetTest, MrsJohnsonsDoubledLineComesUpTwiceAsOften) {
    srand48(7);
    int hits = 0;
    constexpr int draws = 20000;
    for (int i = 0; i < draws; ++i)
        if (*AllyDeathSoundSet::getDeathSoundFile(10) == "dialogue_mrsJohnson_death_ohNo3.m4a")
            ++hits;
    EXPECT_NEAR(static_cast<double>(hits) / draws, 0.2, 0.01);
}

TEST_F(VoiceLineTest, TomCriesOutOnAHitAtMostTwiceASecondAndNotOnTheKillingOne) {
    startWithEscort(6);
    state->selectedAllyLight = -1;
    auto* tom = GameArea::childrenOfKind<TomObject>()[0];
    // The limiter lives for the whole game; whatever earlier tests said is half a second back.
    runSeconds(0.6f);
    driver.clearSounds();
    tom->dealDamage(5);
    tom->dealDamage(5);
    EXPECT_EQ(said("dialogue_tom_hurt_"), 1);
    runSeconds(0.6f);
    tom->dealDamage(5);
    EXPECT_EQ(said("dialogue_tom_hurt_"), 2);
    runSeconds(0.6f);
    tom->dealDamage(200);
    EXPECT_EQ(said("dialogue_tom_hurt_"), 2);
    EXPECT_EQ(said("dialogue_tom_death_"), 0);
    run(2);
    EXPECT_EQ(said("dialogue_tom_death_"), 1);
}

TEST_F(VoiceLineTest, DeadeyeHiredAloneTakesTheHitsInSilence) {
    startWithEscort(2);
    state->selectedAllyHeavy = 2;
    auto* tom = GameArea::childrenOfKind<TomObject>()[0];
    driver.clearSounds();
    for (int i = 0; i < 5; ++i) {
        tom->dealDamage(1);
        runSeconds(0.6f);
    }
    EXPECT_EQ(said(), 0);
}

TEST_F(VoiceLineTest, AHeavyAllyTauntsOnceAVolleyAndSaysItIsReloadingOnceForTwoQuickTaps) {
    startWithEscort(2);
    cat(200, 60);
    runSeconds(0.6f);
    driver.clearSounds();
    tapHeavy();
    run(10);
    tapHeavy();
    EXPECT_EQ(said("dialogue_deadeye_taunt_"), 1);
    runSeconds(3);
    // Going grey is a line of its own.
    EXPECT_EQ(said("dialogue_deadeye_reload_"), 1);
    runSeconds(1);
    tapHeavy();
    run(10);
    tapHeavy();
    EXPECT_EQ(said("dialogue_deadeye_reload_"), 2);
    runSeconds(1);
    tapHeavy();
    EXPECT_EQ(said("dialogue_deadeye_reload_"), 3);
}

TEST_F(VoiceLineTest, ALightAllyCallsOutOnAboutOneBurstInFour) {
    startWithEscort(6);
    cat(200, 60);
    srand48(11);
    driver.clearSounds();
    runSeconds(600);
    // A burst every 3.5 s: 0.5 s of shots, then 3 s of wait.
    int bursts = static_cast<int>(shotFrames().size()) / 3;
    ASSERT_GE(bursts, 150);
    EXPECT_NEAR(static_cast<double>(said("dialogue_jen_taunt_")) / bursts, 0.25, 0.08);
}

// Through the binary's trace: every hit Tom survives is answered on its frame by one of his hurt
// lines, unless his last line is less than half a second old; a killing hit gets none.
TEST(VoiceLineTraceTest, TomsHurtLinesFollowTheHitsInTheTrace) {
    char dir[] = "/tmp/purrzap-voice-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string trace = std::string(dir) + "/trace.jsonl";
    GameProcess::Outcome run = GameProcess::run("--headless --start wave:1-3 --seed 5 --frames 2500"
                                                " --strict-assets --save-dir " +
                                                std::string(dir) + " --trace " + trace);
    ASSERT_EQ(run.exitCode, 0) << run.out;

    std::ifstream lines(trace);
    std::string line;
    long lastLineFrame = -1000;
    int hits = 0, answered = 0;
    long pendingHit = -1;
    auto settle = [&] {
        if (pendingHit < 0) return;
        if (pendingHit - lastLineFrame >= 30) ADD_FAILURE() << "hit at " << pendingHit;
        pendingHit = -1;
    };
    while (std::getline(lines, line)) {
        nlohmann::json event = nlohmann::json::parse(line);
        long frame = event["frame"].get<long>();
        if (pendingHit >= 0 && frame != pendingHit) settle();
        if (event["event"] == "damage" && event["health"].get<int>() > 0) {
            ++hits;
            pendingHit = frame;
        }
        if (event["event"] == "sound" &&
            event["file"].get<std::string>().rfind("dialogue_tom_hurt_", 0) == 0) {
            EXPECT_EQ(frame, pendingHit) << "a hurt line without a hit";
            ++answered;
            lastLineFrame = frame;
            pendingHit = -1;
        }
    }
    settle();
    EXPECT_GT(hits, 3);
    EXPECT_GT(answered, 0);
    std::filesystem::remove_all(dir);
}

} // namespace
