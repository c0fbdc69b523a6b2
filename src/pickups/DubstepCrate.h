/*
 * Gives the base crate its kind, picture and announcer line; the sunglasses themselves start
 * later, when the player presses the slot that holds them.
 */
#pragma once

#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"

// Dubstep sunglasses for the powerup bar.
class DubstepCrate final : public CrateBase {
public:
    static DubstepCrate* create() { return engine::createAutoreleased<DubstepCrate>(); }
    DubstepCrate() : CrateBase(PickupConfig::PICKUP_DUBSTEP) {}

    void onPickup() override;
    SpriteData getSpriteData() override { return {"sprite_enemies", "glassesCrate", 1}; }
    const char* getPickupAnnouncement() override { return "announcer_dubstepSunglasses.m4a"; }
};
