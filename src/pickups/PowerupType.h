#pragma once

// What a powerup slot holds (GameState::powerupHeld); the kinds are the crates' powerups.
struct PowerupType {
    static constexpr int POWERUP_NONE = -1;
    static constexpr int POWERUP_PUG = 0;
    static constexpr int POWERUP_DUBSTEP = 1;
    static constexpr int POWERUP_TRAINS = 2;

    // "PUG", "DUBSTEP", "TRAINS"; "NONE" for an empty slot or an unknown value.
    static const char* name(int kind);
};
