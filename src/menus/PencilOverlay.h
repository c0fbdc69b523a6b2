#pragma once

#include "framework/GameObject.h"

// The pencil lying on the gun shack's counter: it rolls into place once, then rests.
class PencilOverlay final : public GameObject {
public:
    static PencilOverlay* create();
    void postConstruct() override;
    void animationEnd() override;
};
