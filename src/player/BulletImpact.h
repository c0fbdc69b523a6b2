#pragma once

#include "framework/GameObject.h"

// The short burst left where a plain bullet lands; gone when its animation has played once.
// Bursts come from the bullet pool's ring and are played again and again.
class BulletImpact final : public GameObject {
public:
    static BulletImpact* create();

    // Plays the burst from its start; called each time it is placed.
    void postConstruct() override;
    void animationEnd() override;
};
