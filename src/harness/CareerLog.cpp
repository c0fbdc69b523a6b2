#include "harness/CareerLog.h"

#include "events/GameEvents.h"
#include "menus/CreditsScene.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Scene.h"

void CareerLog::watch() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr || scene == lastScene) return;
    lastScene = scene;
    // The credits come only after the last zone's closing video.
    if (frameFinished < 0 && dynamic_cast<CreditsScene*>(scene->getChildByTag(0)) != nullptr)
        frameFinished = static_cast<long>(director->getTotalFrames());
}

int CareerLog::currentWave() {
    const GameState* state = GameState::getInstance();
    return state->currentZone * GameState::maxWavesPerZone + state->currentWave;
}

int CareerLog::getWavesWon() {
    // Every won wave ends in the level's end-of-wave booking, boss waves included.
    return GameEvents::tallies().endLevelCalls;
}

int CareerLog::getDeaths() {
    return GameEvents::tallies().careerDeaths;
}

nlohmann::ordered_json CareerLog::summary() const {
    nlohmann::ordered_json career;
    career["wavesWon"] = getWavesWon();
    career["deaths"] = getDeaths();
    career["finished"] = isFinished();
    career["frameFinished"] = nullptr;
    if (isFinished()) career["frameFinished"] = frameFinished;
    // Runs played on the way, when a wave had beaten the bot too often.
    career["survivalRuns"] = GameEvents::tallies().survivalRuns;
    return career;
}
