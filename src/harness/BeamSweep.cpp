/*
 * Steps boxes along straight lines to foresee which targets the shots in flight will take, then
 * counts what a new beam would add. The calls run in order: clear, the adds, settle, then sweep as
 * often as needed. settle leaves its result in the claimed flags and in open, which is stale until
 * it has run.
 */
#include "harness/BeamSweep.h"

#include "framework/VisualConstants.h"

#include <algorithm>
#include <limits>

namespace {

// Shots and targets are followed in half frames: a quick shot closes on a bolt by more than a
// bolt's length in one frame.
constexpr float stepFraction = 0.5f;

bool overlap(engine::Vec2 aCorner, engine::Size a, engine::Vec2 bCorner, engine::Size b) {
    return aCorner.x < bCorner.x + b.width && bCorner.x < aCorner.x + a.width &&
           aCorner.y < bCorner.y + b.height && bCorner.y < aCorner.y + a.height;
}

} // namespace

// Old array entries stay behind, but the loops stop at the counts and so do not read them.
void BeamSweep::clear() {
    targetCount = 0;
    shotCount = 0;
    open = 0;
}

void BeamSweep::addTarget(const Mover& target, float framesLeft, float rank) {
    if (targetCount < maxTargets) targets[targetCount++] = {target, framesLeft, rank, false};
}

void BeamSweep::addShot(const Mover& shot, bool penetrating) {
    if (shotCount == maxShots) return;
    shots[shotCount] = shot;
    shotPenetrates[shotCount] = penetrating;
    ++shotCount;
}

float BeamSweep::firstMeeting(const Mover& shot, const Target& target) {
    float last = std::min(target.framesLeft, static_cast<float>(lookAhead));
    // With 2.3 frames left, the moments tried are 0, 0.5, 1, 1.5 and 2. A meeting at 0 counts,
    // which is why callers test for a negative result.
    for (float t = 0; t <= last; t += stepFraction) {
        engine::Vec2 at = shot.corner + shot.velocity * t;
        // Gone off the screen it meets nothing more.
        if (at.x > VisualConstants::gameWidth) break;
        if (overlap(at, shot.size, target.box.corner + target.box.velocity * t, target.box.size))
            return t;
    }
    return -1;
}

void BeamSweep::settle() {
    for (int s = 0; s < shotCount; ++s) {
        int first = -1;
        float firstAt = 0;
        for (int i = 0; i < targetCount; ++i) {
            // A claimed target is passed over, so of two single-hit shots on one line, with
            // targets met at frames 4 and 7, the first claims the nearer and the second the
            // farther.
            if (targets[i].claimed) continue;
            float at = firstMeeting(shots[s], targets[i]);
            if (at < 0) continue;
            if (shotPenetrates[s]) {
                targets[i].claimed = true;
            } else if (first < 0 || at < firstAt) {
                first = i;
                firstAt = at;
            }
        }
        if (first >= 0) targets[first].claimed = true;
    }
    open = static_cast<int>(std::count_if(targets.begin(), targets.begin() + targetCount,
                                          [](const Target& t) { return !t.claimed; }));
}

// Claims nothing, so many headings can be compared against the same settled targets.
int BeamSweep::sweep(const Mover& beam, float& firstRank) const {
    int hits = 0;
    firstRank = std::numeric_limits<float>::infinity();
    for (int i = 0; i < targetCount; ++i) {
        if (targets[i].claimed || firstMeeting(beam, targets[i]) < 0) continue;
        ++hits;
        firstRank = std::min(firstRank, targets[i].rank);
    }
    return hits;
}
