#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

// What each frame of a profiled run cost: the time to step the world, the time to draw it, and
// the heap allocations made on the way (the bot's touches included). The first frame sets up the
// opening screen, so it is left out of the summary.
class FrameProfile final {
public:
    // Room for the samples of a run of `frames` frames is taken at once. Keeping a sample happens
    // after its frame's allocations are counted, so it never shows in them.
    explicit FrameProfile(long frames);

    void frameBegins();
    void frameEnds(double stepUs, double drawUs);

    // {"stepUs": {p50, p99, max}, "drawUs": {...}, "allocsPerFrame": {...}}.
    nlohmann::ordered_json summary() const;

private:
    long framesSeen = 0;
    uint64_t allocationsAtStart = 0;
    std::vector<double> stepUs;
    std::vector<double> drawUs;
    std::vector<double> allocations;
};
