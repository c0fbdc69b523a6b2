/*
 * Gives the base crate the health kind, picture and announcer line; the base's touch handler calls
 * onPickup, so the heal is immediate and takes no powerup slot.
 */
#pragma once

#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"

// Heals a fifth of full health, never past full.
class HealthCrate final : public CrateBase {
public:
    static HealthCrate* create() { return engine::createAutoreleased<HealthCrate>(); }
    HealthCrate() : CrateBase(PickupConfig::PICKUP_HEALTH) {}

    void onPickup() override;
    SpriteData getSpriteData() override { return {"sprite_enemies", "healthCrate", 1}; }
    const char* getPickupAnnouncement() override { return "announcer_health.m4a"; }
};
