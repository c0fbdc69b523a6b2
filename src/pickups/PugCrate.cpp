/*
 * Hands the pug kind to storePowerup when the crate is collected.
 */
#include "pickups/PugCrate.h"

#include "pickups/PowerupType.h"

void PugCrate::onPickup() {
    storePowerup(PowerupType::POWERUP_PUG);
}
