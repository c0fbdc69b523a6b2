/*
 * Decides crate drops from process-wide settings. apply loads a scene's flags, weights and drop
 * chance; doSpawnPickup then draws whether a crate falls, and getRandomPickupCrate draws its kind
 * by walking the enabled weights. Both draws advance the one lrand48 sequence, so an added or
 * dropped call shifts the results after it.
 */
#include "pickups/PickupConfig.h"

#include "pickups/AmmoCrate.h"
#include "pickups/DubstepCrate.h"
#include "pickups/HealthCrate.h"
#include "pickups/PugCrate.h"
#include "pickups/TrainCrate.h"

#include <cstdlib>

namespace {

// lrand48 as a fraction in [0, 1).
double randomFraction() {
    // lrand48 yields 0 to 2^31 - 1, so dividing by 2^31 can't reach 1.
    return static_cast<double>(lrand48()) / 2147483648.0;
}

} // namespace

void PickupConfig::setPickupEnabled(int kind, bool enabled) {
    if (isKind(kind)) pickupDropEnabled[kind] = enabled;
}

bool PickupConfig::getPickupEnabled(int kind) {
    return isKind(kind) && pickupDropEnabled[kind];
}

// Out-of-range kinds are ignored here too: the weights are a fixed array.
void PickupConfig::setPickupDropWeighting(int kind, float weight) {
    if (isKind(kind)) pickupDropProbability[kind] = weight;
}

void PickupConfig::setPickupSpawnProbability(float probability) {
    pickupSpawnProbability = probability;
}

float PickupConfig::getPickupSpawnProbability() {
    return pickupSpawnProbability;
}

void PickupConfig::apply(const PickupSettings& settings) {
    for (int kind = 0; kind < PICKUP_NUMBEROFPICKUPS; ++kind)
        setPickupEnabled(kind, settings.enabled[kind]);
    for (int kind = 0; kind < PICKUP_NUMBEROFPICKUPS; ++kind)
        if (settings.weight[kind]) setPickupDropWeighting(kind, *settings.weight[kind]);
    setPickupSpawnProbability(settings.spawnProbability);
}

bool PickupConfig::doSpawnPickup() {
    // At 0.1 about one call in ten succeeds; from 1 upwards each call does, as the fraction stays
    // below 1.
    return pickupSpawnProbability >= randomFraction();
}

CrateBase* PickupConfig::getRandomPickupCrate() {
    double total = 0;
    for (int kind = 0; kind < PICKUP_NUMBEROFPICKUPS; ++kind)
        if (pickupDropEnabled[kind]) total += pickupDropProbability[kind];
    // With the default weights total is 100. A fraction of 0.75 gives r = 75; taking off health's
    // 35 and ammo's 35 leaves 5, which is within the pug's 10, so a pug crate comes out.
    double r = total * randomFraction();
    for (int kind = 0; kind < PICKUP_NUMBEROFPICKUPS; ++kind) {
        // Disabled kinds are skipped here just as in the sum; otherwise r and the weights would no
        // longer match.
        if (!pickupDropEnabled[kind]) continue;
        if (r <= pickupDropProbability[kind]) return createCrateFromPickupType(kind);
        r -= pickupDropProbability[kind];
    }
    // Reached when no kind is enabled, so a health crate can appear even with its own flag off.
    return HealthCrate::create();
}

CrateBase* PickupConfig::createCrateFromPickupType(int kind) {
    switch (kind) {
    case PICKUP_AMMO:
        return AmmoCrate::create();
    case PICKUP_PUG:
        return PugCrate::create();
    case PICKUP_DUBSTEP:
        return DubstepCrate::create();
    case PICKUP_TRAINS:
        return TrainCrate::create();
    // PICKUP_HEALTH has no case of its own and comes through here with the unknown values.
    default:
        return HealthCrate::create();
    }
}

const char* PickupConfig::name(int kind) {
    switch (kind) {
    case PICKUP_HEALTH:
        return "HEALTH";
    case PICKUP_AMMO:
        return "AMMO";
    case PICKUP_PUG:
        return "PUG";
    case PICKUP_DUBSTEP:
        return "DUBSTEP";
    case PICKUP_TRAINS:
        return "TRAINS";
    default:
        return "UNKNOWN";
    }
}
