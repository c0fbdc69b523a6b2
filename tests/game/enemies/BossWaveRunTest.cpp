// The boss waves played by the bot through the real binary: the boss comes in, the world stops,
// and the wave ends when the boss dies.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

nlohmann::json runBot(const std::string& wave, const std::string& flags, int frames) {
    char dir[] = "/tmp/purrzap-bosswave-XXXXXX";
    if (mkdtemp(dir) == nullptr) return {};
    std::string command = std::string(PURRZAP_BINARY) + " --headless --start wave:" + wave +
                          " --autoplay --seed 1 --strict-assets --frames " +
                          std::to_string(frames) + " " + flags + " --report - --save-dir " + dir +
                          " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        out += buffer.data();
    int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return nlohmann::json::parse(out, nullptr, false);
}

struct BossWave {
    const char* wave;
    const char* flags;
    int frames;
    int bossHealth;
    // The van fights on the move, the street racing past.
    bool worldStands;
};

TEST(BossWaveRunTest, TheBotBeatsTheBossAndTheWaveEndsOnce) {
    // The first boss falls to the pistol; the van needs more than a tapping thumb can give it
    // before its bags wear Tom down, so the bot plays that one unhurt.
    const BossWave waves[] = {{"1-5", "", 9000, 24000, true},
                              {"2-5", "--invincible", 20000, 50000, false}};
    for (const BossWave& w : waves) {
        SCOPED_TRACE(w.wave);
        nlohmann::json report = runBot(w.wave, w.flags, w.frames);
        ASSERT_TRUE(report.is_object());
        EXPECT_GT(report["state"]["health"].get<int>(), 0);
        if (!report.contains("boss")) {
            // The bot has gone on past the zone's exit video into the next zone: the boss fell
            // and its wave ended.
            EXPECT_GE(report["wave"]["endLevelCalls"].get<int>(), 1);
            EXPECT_FALSE(report["wave"]["firstEndFrame"].is_null());
            EXPECT_EQ(report["state"]["zone"], w.wave[0] - '0');
            continue;
        }
        EXPECT_EQ(report["wave"]["endLevelCalls"], 1);
        EXPECT_EQ(report["boss"]["maxHealth"], w.bossHealth);
        EXPECT_LT(report["boss"]["health"].get<int>(), 1);
        EXPECT_EQ(report["boss"]["active"], true);
        EXPECT_EQ(report["state"]["scrollSpeed"] == 0.0, w.worldStands);
    }
}

} // namespace
