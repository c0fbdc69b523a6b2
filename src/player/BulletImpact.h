#pragma once

#include "framework/GameObject.h"

// The short burst left where a plain bullet lands; gone when its animation has played once.
class BulletImpact final : public GameObject {
public:
    static BulletImpact* create();

    void postConstruct() override;
    void animationEnd() override;
};
