/*
 * Gathers the state of the game and the tallies of the run into one JSON object and writes it to a
 * file or the standard output. build reads the state as it stands at the call, and some parts
 * appear only when the run had them. Sections registered through addSection run last, in the order
 * they were added. The object keeps its keys in the order they are first set, so moving a block
 * moves its place in the output.
 */
#include "harness/RunReport.h"

#include "enemies/BossHealthBar.h"
#include "events/GameEvents.h"
#include "harness/ScreenLayout.h"
#include "state/GameState.h"
#include "survival/SurvivalScoreManager.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/Scene.h"

#include <cstdio>
#include <iostream>
#include <vector>

namespace RunReport {

namespace {
// A static inside the function is built on the first call, so addSection works even while other
// static objects are still being set up.
std::vector<Section>& sections() {
    static std::vector<Section> all;
    return all;
}
} // namespace

void addSection(Section section) {
    sections().push_back(std::move(section));
}

std::string runningScreenName() {
    return engine::Director::getInstance()->getRunningScreenName();
}

nlohmann::ordered_json build(long frames) {
    engine::Size design = engine::Director::getInstance()->getVisibleSize();
    const GameState* state = GameState::getInstance();
    const GameEvents::Tallies& t = GameEvents::tallies();
    nlohmann::ordered_json report;
    report["frames"] = frames;
    report["screen"] = runningScreenName();
    // Whole sizes are written as integers and others as they are: 480.0 becomes 480, while 480.5
    // stays 480.5.
    auto points = [](float v) -> nlohmann::ordered_json {
        if (v == static_cast<float>(static_cast<int>(v))) return static_cast<int>(v);
        return v;
    };
    report["design"] = {{"width", points(design.width)}, {"height", points(design.height)}};
    report["state"] = {{"money", state->money},
                       {"zone", state->currentZone},
                       {"wave", state->currentWave},
                       {"health", state->playerHealth},
                       {"waveInProgress", state->waveInProgress},
                       {"scrollSpeed", state->scrollSpeed},
                       {"paused", state->paused}};
    report["kills"] = {{"standard", t.standardKills},
                       {"hover", t.hoverKills},
                       {"head", t.headKills},
                       {"mech", t.mechKills}};
    // Set up front, so that a run with no spawns shows an empty object and not a missing key.
    report["spawned"] = nlohmann::ordered_json::object();
    for (const auto& [type, count] : t.spawned)
        report["spawned"][type] = count;
    // firstEndFrame starts as null and is replaced in place once the tally holds a frame; a
    // negative tally means there is none. frameDied below works the same way.
    report["wave"] = {{"endLevelCalls", t.endLevelCalls}, {"firstEndFrame", nullptr}};
    if (t.firstEndFrame >= 0) report["wave"]["firstEndFrame"] = t.firstEndFrame;
    report["saves"] = t.saves;
    // Only where the screen has a boss bar: the boss waves (and the one wave with an idle bar).
    if (BossHealthBar::getLiveCount() > 0)
        report["boss"] = {{"active", state->bossActive},
                          {"health", state->bossHealth},
                          {"maxHealth", state->bossMaxHealth}};
    if (t.pickupsInPlay) {
        report["pickups"] = {{"dropped", t.cratesDropped}, {"collected", t.cratesCollected}};
        report["powerupsUsed"] = t.powerupsUsed;
    }
    // The score is cut to a whole number before the division, which runs in double and so keeps
    // fractions of a metre.
    if (t.survivalPlayed) {
        // In metres, as the run shows it.
        double metres = static_cast<int>(SurvivalScoreManager::getScore()) /
                        static_cast<double>(SurvivalScoreManager::unitsPerMetre);
        report["survival"] = {{"difficulty", t.survivalDifficulty},
                              {"score", metres},
                              {"catsKilled", t.survivalKills},
                              {"died", t.survivalDeathFrame >= 0},
                              {"frameDied", nullptr}};
        if (t.survivalDeathFrame >= 0) report["survival"]["frameDied"] = t.survivalDeathFrame;
    }
    // Survival mode gets the key even with nothing to list; other modes get it only when there is
    // something.
    if (state->gameMode == GameState::MODE_SURVIVAL || !t.achievements.empty())
        report["achievements"] = t.achievements;
    report["layout"] = ScreenLayout::toJson(ScreenLayout::collect());
    for (const Section& section : sections())
        section(report);
    return report;
}

bool write(const std::string& path, long frames) {
    std::string text = build(frames).dump(2) + "\n";
    if (path == "-") {
        // The flush comes before the test, so that a failure to write buffered text shows in the
        // stream's state.
        std::cout << text << std::flush;
        if (!std::cout) {
            std::fprintf(stderr, "purrzap: cannot write the report to the standard output\n");
            return false;
        }
        return true;
    }
    std::string error;
    if (!engine::FileUtils::writeFile(path, text, error)) {
        engine::sayLine("cannot write the report to " + path + " (" + error + ")");
        return false;
    }
    return true;
}

} // namespace RunReport
