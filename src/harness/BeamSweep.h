#pragma once

#include "engine/Geometry.h"

#include <array>

// How the bot lines up a beam that goes through everything it meets: from the things it sees
// coming at Tom (a boss's bolts, a row of cats) and the shots already flying at them, it works out
// which are still to be dealt with and how many of them a beam sent one way would take out. A
// burst's bolts lie on the lines they are fired along, so one beam sent along such a line meets
// them all. Everything is in screen points and frames.
class BeamSweep {
public:
    // More targets and shots than a burst and a volley put on screen at once.
    static constexpr int maxTargets = 64;
    static constexpr int maxShots = 64;
    // Frames ahead a shot is followed.
    static constexpr int lookAhead = 60;

    // A box on screen moving at a steady pace: its lower-left corner now and its move per frame.
    struct Mover {
        engine::Vec2 corner;
        engine::Size size;
        engine::Vec2 velocity;
    };

    // Forgets the last frame's targets and shots.
    void clear();
    // A target that is followed for `framesLeft` frames at most (a bolt is gone once it hits Tom);
    // of the targets a beam takes out, the one of lowest `rank` is the one that comes first.
    void addTarget(const Mover& target, float framesLeft, float rank);
    // A shot of Tom's side in flight; one that does not go through takes out only the first
    // target it meets.
    void addShot(const Mover& shot, bool penetrating);
    // Works out which targets the shots in flight will take out. Call once all are added.
    void settle();

    // Targets no shot in flight will meet.
    int openTargets() const { return open; }
    // How many open targets a beam fired now would take out, and the lowest rank among them
    // (`firstRank`; infinity when it takes out none).
    int sweep(const Mover& beam, float& firstRank) const;

private:
    struct Target {
        Mover box;
        float framesLeft;
        float rank;
        bool claimed;
    };
    // When the shot first meets the target, in frames from now; -1 when it does not within the
    // frames the target is followed.
    static float firstMeeting(const Mover& shot, const Target& target);

    std::array<Target, maxTargets> targets{};
    std::array<Mover, maxShots> shots{};
    std::array<bool, maxShots> shotPenetrates{};
    int targetCount = 0;
    int shotCount = 0;
    int open = 0;
};
