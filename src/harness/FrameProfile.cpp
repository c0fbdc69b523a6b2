/*
 * Collects the step time, draw time and allocation count of each frame after the first and turns
 * them into a JSON summary. A frame is bracketed by frameBegins, which stores the running
 * allocation count, and frameEnds, which takes the difference and appends one entry to each of
 * four parallel lists. The same index in those lists therefore means the same frame, and summary
 * relies on that to split the samples by screen.
 */
#include "harness/FrameProfile.h"

#include "harness/AllocationCounter.h"
#include "harness/RunReport.h"

#include "engine/Director.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long firstCountedFrame = 2;
// An hour of play; a longer run grows the lists as it goes.
constexpr long reservedFrames = 60L * 60 * 60;

// Nearest-rank percentile of an unsorted copy; 0 when nothing was counted.
double percentile(std::vector<double> values, double fraction) {
    // With 5 values and a fraction of 0.50 the rank is ceil(2.5) = 3, so the third smallest is
    // returned. The lower clamp keeps a fraction of 0 from giving rank 0 and an index that wraps
    // round.
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

nlohmann::ordered_json spread(const std::vector<double>& values, int places) {
    double scale = std::pow(10.0, places);
    auto round = [&](double v) -> nlohmann::ordered_json {
        // Whole counts become JSON integers; with one place, 1234.56 becomes 1234.6.
        if (places == 0) return std::lround(v);
        return std::round(v * scale) / scale;
    };
    return {{"p50", round(percentile(values, 0.50))},
            {"p99", round(percentile(values, 0.99))},
            {"max", round(percentile(values, 1.0))}};
}

double tenths(double us) {
    return std::round(us * 10) / 10;
}

} // namespace

FrameProfile::FrameProfile(long frames) {
    // A negative count would turn into a huge size in the cast, so it is raised to 0 first.
    auto room = static_cast<std::size_t>(std::clamp(frames, 0L, reservedFrames));
    stepUs.reserve(room);
    drawUs.reserve(room);
    allocations.reserve(room);
    screens.reserve(room);
    slowFrames.reserve(slowFramesListed);
}

void FrameProfile::frameBegins() {
    allocationsAtStart = AllocationCounter::count();
}

uint16_t FrameProfile::currentScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    const void* layer = scene != nullptr ? scene->getChildByTag(0) : nullptr;
    // A new screen is made while the one before it still stands, so a new layer has a new address.
    if (layer == lastLayer && !screenNames.empty()) return lastScreen;
    lastLayer = layer;
    std::string name = RunReport::runningScreenName();
    auto known = std::find(screenNames.begin(), screenNames.end(), name);
    // For a new name the search ends at end(), so this is the index the name gets once appended.
    // It has to be worked out before push_back, which may invalidate the iterator.
    lastScreen = static_cast<uint16_t>(known - screenNames.begin());
    if (known == screenNames.end()) screenNames.push_back(name);
    return lastScreen;
}

void FrameProfile::frameEnds(long frame, double step, double draw) {
    uint64_t made = AllocationCounter::count() - allocationsAtStart;
    if (++framesSeen < firstCountedFrame) return;
    stepUs.push_back(step);
    drawUs.push_back(draw);
    allocations.push_back(static_cast<double>(made));
    screens.push_back(currentScreen());
    // The limit itself is not slow: 5000 + 3000 stays off the list, 5000 + 3001 goes on.
    if (step + draw > slowFrameUs) slowFrames.push_back({frame, step, draw, made});
}

nlohmann::ordered_json FrameProfile::summary() const {
    std::vector<Sample> listed = slowFrames;
    if (listed.size() > slowFramesListed) {
        auto slower = [](const Sample& a, const Sample& b) {
            return a.stepUs + a.drawUs > b.stepUs + b.drawUs;
        };
        // Moves the slowest to the front in no particular order, without a full sort; the sort by
        // frame comes after the cut.
        std::nth_element(listed.begin(), listed.begin() + slowFramesListed, listed.end(), slower);
        listed.resize(slowFramesListed);
    }
    std::sort(listed.begin(), listed.end(),
              [](const Sample& a, const Sample& b) { return a.frame < b.frame; });
    nlohmann::ordered_json slow = nlohmann::ordered_json::array();
    for (const Sample& s : listed)
        slow.push_back({{"frame", s.frame},
                        {"stepUs", tenths(s.stepUs)},
                        {"drawUs", tenths(s.drawUs)},
                        {"allocs", s.allocations}});

    nlohmann::ordered_json byScreen = nlohmann::ordered_json::object();
    for (std::size_t id = 0; id < screenNames.size(); ++id) {
        std::vector<double> step, draw, made;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            // Screens whose layers differ but whose names match share one id, so their frames are
            // pooled here.
            if (screens[i] != id) continue;
            step.push_back(stepUs[i]);
            draw.push_back(drawUs[i]);
            made.push_back(allocations[i]);
        }
        byScreen[screenNames[id]] = {{"frames", step.size()},
                                     {"stepUs", spread(step, 1)},
                                     {"drawUs", spread(draw, 1)},
                                     {"allocsPerFrame", spread(made, 0)}};
    }
    return {{"stepUs", spread(stepUs, 1)},
            {"drawUs", spread(drawUs, 1)},
            {"allocsPerFrame", spread(allocations, 0)},
            {"allocsCounted", AllocationCounter::countsEveryAllocation() ? "all" : "operator new"},
            {"slowFrames", std::move(slow)},
            {"screens", std::move(byScreen)}};
}
