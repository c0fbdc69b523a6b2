/*
 * Maps a powerup kind to fixed text, with unlisted values falling through to NONE.
 */
#include "pickups/PowerupType.h"

const char* PowerupType::name(int kind) {
    switch (kind) {
    case POWERUP_PUG:
        return "PUG";
    case POWERUP_DUBSTEP:
        return "DUBSTEP";
    case POWERUP_TRAINS:
        return "TRAINS";
    default:
        return "NONE";
    }
}
