#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

// How far the career has come, for the run report's "career" section: the waves won, the deaths
// in career waves, whether, and when, the credits showed, and the survival runs played between.
class CareerLog {
public:
    // Looks at the running screen; called before every frame.
    void watch();

    // The wave in hand (the one being played, or the one ahead between waves) as one number:
    // zone * waves per zone + wave.
    static int currentWave();
    static int getWavesWon();
    static int getDeaths();
    bool isFinished() const { return frameFinished >= 0; }
    // {wavesWon, deaths, finished, frameFinished, survivalRuns}; frameFinished is null until the
    // credits show.
    nlohmann::ordered_json summary() const;

private:
    engine::Scene* lastScene = nullptr;
    long frameFinished = -1;
};
