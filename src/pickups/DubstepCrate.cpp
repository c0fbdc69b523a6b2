/*
 * Collecting this crate fills a powerup slot through the base class.
 */
#include "pickups/DubstepCrate.h"

#include "pickups/PowerupType.h"

void DubstepCrate::onPickup() {
    storePowerup(PowerupType::POWERUP_DUBSTEP);
}
