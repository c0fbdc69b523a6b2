#pragma once

// The lane heights cats come along, in points within the 180-point play area.
struct EnemyPositionConstants {
    static constexpr float POS_HIGH = 70;
    static constexpr float POS_MIDHIGH = 60;
    static constexpr float POS_MID = 50;
    static constexpr float POS_MIDLOW = 40;
    static constexpr float POS_LOW = 30;
    // Added to a lane height for cats that fly above it.
    static constexpr float POS_HOVER_OFFSET = 60;
};
