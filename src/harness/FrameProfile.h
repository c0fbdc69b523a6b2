#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// What each frame of a profiled run cost: the time to step the world, the time to draw it, and
// the heap allocations made on the way (the bot's touches included), over the whole run and for
// each screen it showed. The first frame sets up the opening screen, so it is left out.
class FrameProfile final {
public:
    // A frame whose step and draw together take longer than this is listed as slow: half a
    // frame at 60 Hz, so a machine a little slower than this one would still be on time.
    static constexpr double slowFrameUs = 8000;
    // The slow frames listed at most, the slowest kept.
    static constexpr std::size_t slowFramesListed = 200;

    // Room for the samples of a run of `frames` frames is taken at once. Keeping a sample happens
    // after its frame's allocations are counted, so it never shows in them.
    explicit FrameProfile(long frames);

    void frameBegins();
    void frameEnds(long frame, double stepUs, double drawUs);

    // {"stepUs": {p50, p99, max}, "drawUs": {...}, "allocsPerFrame": {...},
    //  "allocsCounted": "all" or "operator new",
    //  "slowFrames": [{frame, stepUs, drawUs, allocs}] in the order they came,
    //  "screens": {"<screen class>": {frames, stepUs, drawUs, allocsPerFrame}}}.
    nlohmann::ordered_json summary() const;

private:
    struct Sample {
        long frame;
        double stepUs;
        double drawUs;
        uint64_t allocations;
    };

    // The screen shown in the frame that just ended, as an index into screenNames.
    uint16_t currentScreen();

    long framesSeen = 0;
    uint64_t allocationsAtStart = 0;
    std::vector<double> stepUs;
    std::vector<double> drawUs;
    std::vector<double> allocations;
    std::vector<uint16_t> screens;
    std::vector<Sample> slowFrames;
    std::vector<std::string> screenNames;
    const void* lastLayer = nullptr;
    uint16_t lastScreen = 0;
};
