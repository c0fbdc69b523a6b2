/*
 * Sets this crate apart by its pickup id, picture and announcement, and leaves the rest to
 * CrateBase, with onPickup naming the powerup to store.
 */
#pragma once

#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"

// A pug bomb for the powerup bar.
class PugCrate final : public CrateBase {
public:
    static PugCrate* create() { return engine::createAutoreleased<PugCrate>(); }
    PugCrate() : CrateBase(PickupConfig::PICKUP_PUG) {}

    void onPickup() override;
    SpriteData getSpriteData() override { return {"sprite_enemies", "pugCrate", 1}; }
    const char* getPickupAnnouncement() override { return "announcer_pugBomb.m4a"; }
};
