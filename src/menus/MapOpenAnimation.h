#pragma once

#include "framework/GameObject.h"

// The map unrolling over the map screen once as it opens; it leaves when it has played.
class MapOpenAnimation final : public GameObject {
public:
    static MapOpenAnimation* create();
    void postConstruct() override;
    void animationEnd() override;
};
