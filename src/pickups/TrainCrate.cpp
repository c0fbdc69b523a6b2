/*
 * Hands the trains kind to storePowerup when the crate is collected.
 */
#include "pickups/TrainCrate.h"

#include "pickups/PowerupType.h"

void TrainCrate::onPickup() {
    storePowerup(PowerupType::POWERUP_TRAINS);
}
