#pragma once

#include "framework/GameObject.h"

// One burst where a rocket ends; it goes once its animation has played.
class SmallExplosion final : public GameObject {
public:
    static SmallExplosion* create();
    void postConstruct() override;
    void animationEnd() override;
};
