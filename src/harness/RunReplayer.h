#pragma once

#include "harness/Recording.h"

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>

namespace engine {
class Application;
}

// Plays a recording back (--replay FILE): before each frame it hands the engine the touches and
// the application the host events that arrived after as many frames in the recorded run.
class RunReplayer final {
public:
    RunReplayer(Recording recording, engine::Application& app);

    void beforeFrame();
    // For a run whose world waited for each video (the window): the video just asked for ends
    // before the next frame, as it did there; `endVideo` tells the game it ended.
    void holdVideo(std::function<void()> endVideo);

    // Makes the store (in a folder of the replay's own, with no save in it) hold exactly the
    // recorded save.
    static void restoreSave(const nlohmann::json& save);

private:
    Recording recording;
    engine::Application& app;
    std::size_t next = 0;
    std::function<void()> videoToEnd;
};
