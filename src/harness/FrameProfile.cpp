#include "harness/FrameProfile.h"

#include "harness/AllocationCounter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long firstCountedFrame = 2;
// An hour of play; a longer run grows the lists as it goes.
constexpr long reservedFrames = 60L * 60 * 60;

// Nearest-rank percentile of an unsorted copy; 0 when nothing was counted.
double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

nlohmann::ordered_json spread(const std::vector<double>& values, int places) {
    double scale = std::pow(10.0, places);
    auto round = [&](double v) -> nlohmann::ordered_json {
        if (places == 0) return std::lround(v);
        return std::round(v * scale) / scale;
    };
    return {{"p50", round(percentile(values, 0.50))},
            {"p99", round(percentile(values, 0.99))},
            {"max", round(percentile(values, 1.0))}};
}

} // namespace

FrameProfile::FrameProfile(long frames) {
    auto room = static_cast<std::size_t>(std::clamp(frames, 0L, reservedFrames));
    stepUs.reserve(room);
    drawUs.reserve(room);
    allocations.reserve(room);
}

void FrameProfile::frameBegins() {
    allocationsAtStart = AllocationCounter::count();
}

void FrameProfile::frameEnds(double step, double draw) {
    uint64_t made = AllocationCounter::count() - allocationsAtStart;
    if (++framesSeen < firstCountedFrame) return;
    stepUs.push_back(step);
    drawUs.push_back(draw);
    allocations.push_back(static_cast<double>(made));
}

nlohmann::ordered_json FrameProfile::summary() const {
    return {{"stepUs", spread(stepUs, 1)},
            {"drawUs", spread(drawUs, 1)},
            {"allocsPerFrame", spread(allocations, 0)}};
}
