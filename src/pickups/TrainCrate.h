/*
 * Differs from a plain CrateBase in its pickup id, picture and announcement alone, plus an
 * onPickup that stores the trains kind instead of acting at once.
 */
#pragma once

#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"

// A train for the powerup bar.
class TrainCrate final : public CrateBase {
public:
    static TrainCrate* create() { return engine::createAutoreleased<TrainCrate>(); }
    TrainCrate() : CrateBase(PickupConfig::PICKUP_TRAINS) {}

    void onPickup() override;
    SpriteData getSpriteData() override { return {"sprite_enemies", "trainCrate", 1}; }
    const char* getPickupAnnouncement() override { return "announcer_iLikeTrains.m4a"; }
};
