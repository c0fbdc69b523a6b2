#pragma once

#include <array>

// The cats the zone 4 boss and the final boss call up while they fight: a kind drawn by chance
// (mechs are rare, the final zone's a little less so) at a random height across the lanes.
class BossWaveCats {
public:
    // One cat at the right edge of the current area.
    static void bringInOne(bool finalZone);
    // The kind for a draw r in [0, 1).
    static int kindFor(float r, bool finalZone);

private:
    struct Row {
        int type;
        float zone4UpTo;
        float zone5UpTo;
        bool flies;
    };
    static const std::array<Row, 6> rows;
    static const Row otherwise;
};
