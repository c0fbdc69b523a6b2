#pragma once

#include "pickups/PickupSettings.h"

class CrateBase;

// Whether a killed cat leaves a crate, and of which kind. The values are process-wide: every
// wave and survival scene sets them when it starts, and what a scene leaves unset it inherits
// from the scene played before.
class PickupConfig {
public:
    PickupConfig() = delete;

    static constexpr int PICKUP_HEALTH = 0;
    static constexpr int PICKUP_AMMO = 1;
    static constexpr int PICKUP_PUG = 2;
    static constexpr int PICKUP_DUBSTEP = 3;
    static constexpr int PICKUP_TRAINS = 4;
    static constexpr int PICKUP_NUMBEROFPICKUPS = 5;
    static_assert(PICKUP_NUMBEROFPICKUPS == PickupSettings::kinds);

    static inline float pickupSpawnProbability = 0.1f;
    static inline bool pickupDropEnabled[PICKUP_NUMBEROFPICKUPS] = {true, true, true, true, true};
    // Relative weights among the enabled kinds; they need not add up to 1.
    static inline float pickupDropProbability[PICKUP_NUMBEROFPICKUPS] = {35, 35, 10, 10, 10};

    // Kinds outside 0..4 are ignored (and never enabled).
    static void setPickupEnabled(int kind, bool enabled);
    static bool getPickupEnabled(int kind);
    static void setPickupDropWeighting(int kind, float weight);
    static void setPickupSpawnProbability(float probability);
    static float getPickupSpawnProbability();
    // A scene's settings, made in the order scenes make them: the five flags, the weights it
    // gives, then the drop chance.
    static void apply(const PickupSettings& settings);

    // One draw of lrand48: whether a killed cat leaves a crate.
    static bool doSpawnPickup();
    // One draw of lrand48 among the enabled kinds by weight, ties to the lower kind; a health
    // crate when nothing can be chosen.
    static CrateBase* getRandomPickupCrate();
    // Any value other than the four other kinds gives a health crate.
    static CrateBase* createCrateFromPickupType(int kind);

    // "HEALTH", "AMMO", "PUG", "DUBSTEP", "TRAINS"; "UNKNOWN" for other values.
    static const char* name(int kind);

private:
    static bool isKind(int kind) { return kind >= 0 && kind < PICKUP_NUMBEROFPICKUPS; }
};
