#pragma once

#include "app/Recording.h"

#include <nlohmann/json.hpp>

#include <string>

class GameApplication;

// Keeps every touch and host event the run receives (--record FILE) and writes them at exit with
// what the run started from, so that --replay can play the run again.
class RunRecorder final {
public:
    // `header` says what the run starts from: seed, start screen, invincibility, video frames and
    // the save at launch.
    explicit RunRecorder(Recording header);
    // Listens to the touches reaching the engine and to the host's events reaching `app`.
    void attach(GameApplication& app);
    // The frame size the game is laid out for, once it launches.
    void launched(engine::Size frameSize) { recording.frameSize = frameSize; }
    // Writes the recording of `frames` frames; false, with one line on stderr, if it cannot.
    bool write(const std::string& path, long frames);

    // The store as it is now, as a recording keeps it.
    static nlohmann::ordered_json saveFromStore();

private:
    void add(Recording::Kind kind, engine::Vec2 at = {}, int touchId = 0);

    Recording recording;
};
