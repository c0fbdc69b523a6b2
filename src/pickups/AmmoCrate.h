#pragma once

#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"

// Refills the reserve of the run's special weapon, even while the pistol is in hand.
class AmmoCrate final : public CrateBase {
public:
    static AmmoCrate* create() { return engine::createAutoreleased<AmmoCrate>(); }
    AmmoCrate() : CrateBase(PickupConfig::PICKUP_AMMO) {}

    void onPickup() override;
    SpriteData getSpriteData() override { return {"sprite_enemies", "ammoCrate", 1}; }
    const char* getPickupAnnouncement() override { return "announcer_ammo.m4a"; }
};
