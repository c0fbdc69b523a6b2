/*
 * Estimates where moving things will be from positions sampled once per look. beginLook opens a
 * round by dropping tracks the last round did not see, see then feeds in positions, and predict
 * and age read the resulting tracks, matched by address alone.
 */
#include "harness/MotionWatch.h"

#include <algorithm>
#include <cmath>

void MotionWatch::beginLook() {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // One missed look forgets the thing; if it returns, it starts again with no velocity.
        if (!tracks[i].seen) continue;
        tracks[kept] = tracks[i];
        tracks[kept].seen = false;
        ++kept;
    }
    count = kept;
}

namespace {

// Two frames' changes in velocity this close are the same steady pull.
constexpr float steadyChange = 0.05f;

bool near(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(a.x - b.x) <= steadyChange && std::fabs(a.y - b.y) <= steadyChange;
}

} // namespace

int MotionWatch::indexOf(const void* thing) const {
    for (int i = 0; i < count; ++i)
        if (tracks[i].thing == thing) return i;
    return -1;
}

void MotionWatch::see(const void* thing, engine::Vec2 at) {
    int index = indexOf(thing);
    if (index < 0) {
        // With the table full, a new thing goes untracked: predict gives the zero vector and age
        // 0.
        if (count == maxTracks) return;
        index = count++;
        tracks[index] = Track{thing, at, {}, {}, {}, 0, 0, true};
    }
    Track* track = &tracks[index];
    engine::Vec2 velocity = at - track->at;
    // The first sighting has no velocity and the second no earlier one to compare, so changes
    // count from the third.
    if (track->looks >= 2) {
        engine::Vec2 change = velocity - track->velocity;
        // A one-off jolt, such as a bounce, differs from the last change and gives zero
        // acceleration until two agree.
        track->acceleration = near(change, track->lastChange) ? change : engine::Vec2{};
        track->lastChange = change;
    }
    if (track->looks >= 1) track->velocity = velocity;
    track->at = at;
    track->looks = std::min(track->looks + 1, 3);
    track->frames = std::min(track->frames + 1, maxAge);
    track->seen = true;
}

engine::Vec2 MotionWatch::predict(const void* thing, float steps) const {
    int index = indexOf(thing);
    if (index < 0) return {};
    const Track* track = &tracks[index];
    // Velocity 4 and acceleration 2 over 3 steps add 12 + 9 = 21.
    return track->at + track->velocity * steps + track->acceleration * (0.5f * steps * steps);
}

int MotionWatch::age(const void* thing) const {
    int index = indexOf(thing);
    return index < 0 ? 0 : tracks[index].frames;
}
