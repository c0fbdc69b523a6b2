#pragma once

#include <optional>

// What one scene sets in PickupConfig when it starts: which crate kinds may drop, the weights it
// gives them, and how often a killed cat leaves a crate. A weight left empty keeps the value the
// previous scene left.
struct PickupSettings {
    static constexpr int kinds = 5;

    bool enabled[kinds] = {};
    std::optional<float> weight[kinds] = {};
    float spawnProbability = 0;

    // Every kind enabled, equally likely.
    static constexpr PickupSettings everyKind(float spawnProbability) {
        return {{true, true, true, true, true}, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}, spawnProbability};
    }

    // The survival runs; the cameo run sets nothing.
    static const PickupSettings survivalEasy;
    static const PickupSettings survivalNormal;
    static const PickupSettings survivalHard;
};
