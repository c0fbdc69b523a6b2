#pragma once

#include "engine/Geometry.h"

#include <array>

// What the bot remembers of how things move on screen: for each thing it saw last frame, where it
// was and how fast it went, so that it can aim where the thing will be rather than where it is.
// Things are known by their address only; nothing is ever read through it.
class MotionWatch {
public:
    // More moving things than a screen ever shows at once.
    static constexpr int maxTracks = 128;

    // A new frame's look: what is not seen again before the next one is forgotten.
    void beginLook();
    // Notes where a thing is this frame.
    void see(const void* thing, engine::Vec2 at);
    // Where the thing will be `steps` frames on, from its last move and, when it held for two
    // frames running, the change in it (so a throw's fall is followed but a bob's turn is not);
    // where it is when it was only seen once.
    engine::Vec2 predict(const void* thing, float steps) const;
    // Frames the thing has been in sight, up to maxAge; 0 for one never seen.
    int age(const void* thing) const;

    static constexpr int maxAge = 1 << 20;

private:
    struct Track {
        const void* thing = nullptr;
        engine::Vec2 at;
        engine::Vec2 velocity;
        // Taken only once two frames running agree on it.
        engine::Vec2 acceleration;
        engine::Vec2 lastChange;
        int looks = 0;
        int frames = 0;
        bool seen = false;
    };
    // The thing's track, or -1.
    int indexOf(const void* thing) const;

    std::array<Track, maxTracks> tracks{};
    int count = 0;
};
