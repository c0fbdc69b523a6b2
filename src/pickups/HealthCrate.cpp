/*
 * Integer division rounds the fifth down; the sum is capped at the maximum.
 */
#include "pickups/HealthCrate.h"

#include "state/GameState.h"

#include <algorithm>

void HealthCrate::onPickup() {
    int& health = GameState::getInstance()->playerHealth;
    health = std::min(health + GameState::PLAYER_MAX_HEALTH / 5, GameState::PLAYER_MAX_HEALTH);
}
