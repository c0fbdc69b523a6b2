#pragma once

#include "engine/Geometry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What a run received from outside (--record FILE), enough to play it again (--replay FILE): a
// header line with what the run started from, then one JSON line per touch or host event.
//   {"purrzap": "recording", "version": 1, "build": "0.1.0", "seed": 7, "start": "wave:1-1",
//    "frameSize": {"width": 1920, "height": 1080}, "frames": 4000, "videoFrames": 60,
//    "invincible": false, "save": {"money": 120, ...}}
//   {"frame": 212, "phase": "began", "x": 160.5, "y": 90.0}
//   {"frame": 480, "host": "back"}
// `frame` is the number of frames run before the input arrived. Lines are written as the inputs
// come, so a run that crashes keeps what led up to it ("frames": 0 until the run ends). Touches are
// in design points, exactly as the game got them, so the replay takes the same branches.
struct Recording {
    static constexpr int version = 1;

    enum class Kind {
        BEGAN,
        MOVED,
        ENDED,
        CANCELLED,
        BACK_PRESSED,
        ENTER_BACKGROUND,
        ENTER_FOREGROUND
    };
    struct Input {
        long frame = 0;
        Kind kind = Kind::BEGAN;
        engine::Vec2 at;
        int touchId = 0;
        bool operator==(const Input&) const = default;
    };

    std::string build;
    long seed = 0;
    std::string start;
    // The screen the game was laid out for at launch, in pixels.
    engine::Size frameSize;
    // How many frames the run lasted; 0 when it was cut short (the game crashed or was killed
    // before it could say), and every line written up to then is kept.
    long frames = 0;
    // How long a video held the screen in frames while the world ran on (the headless stand-in);
    // 0 when the world waited for each video to end, as in the window.
    long videoFrames = 0;
    bool invincible = false;
    // The store as it was at launch: the progress, unlocks and settings the run started with, in
    // key order as the store keeps them.
    nlohmann::json save = nlohmann::json::object();
    std::vector<Input> inputs;

    // This build's version, which a recording must carry to be replayed.
    static std::string thisBuild();

    // No run's file comes near this; a larger one is refused before it is read.
    static constexpr std::size_t largestFile = std::size_t{64} * 1024 * 1024;
    // The first line holds the save, which the store keeps under 4 MiB (and a recording writes
    // more tightly than the store); room besides for the other fields.
    static constexpr std::size_t largestHeader = std::size_t{4} * 1024 * 1024 + 4096;

    // Reads and checks the whole of `text`, in time that grows with its length. On a problem
    // `error` is one line naming `name`, the line number and what is wrong, and `out` is not to
    // be used.
    static bool parse(const std::string& text, const std::string& name, Recording& out,
                      std::string& error);
    // The same from a file, which must be a regular file of at most `largestFile` bytes.
    static bool read(const std::string& path, Recording& out, std::string& error);
    std::string toText() const;
    std::string headerLine() const;
    static std::string inputLine(const Input& input);

    // A run cut short is played until a while after its last input, long enough to show again
    // whatever stopped it.
    static constexpr long framesAfterCutShort = 600;
    long framesToPlay() const;
};
