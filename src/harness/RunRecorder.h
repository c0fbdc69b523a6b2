#pragma once

#include "harness/Recording.h"

#include <nlohmann/json.hpp>

#include <fstream>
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
    // The frame size the game is laid out for, once it launches: the header can be written.
    void launched(engine::Size frameSize);
    // Starts the file at `path`; the header follows at launch and each input as it comes, so that
    // a crash keeps them. False, with one line on stderr, if it cannot be written.
    bool open(const std::string& path);
    // Writes the whole recording of `frames` frames in place of the running file; false, with
    // one line on stderr, if it cannot.
    bool finish(long frames);

    // The store as it is now, as a recording keeps it.
    static nlohmann::json saveFromStore();

private:
    void add(Recording::Kind kind, engine::Vec2 at = {}, int touchId = 0);

    Recording recording;
    std::string path;
    std::ofstream running;
};
