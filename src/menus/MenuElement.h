#pragma once

#include "framework/GameObject.h"

// An animated sign that plays once and then turns into a button: when its animation ends it hands
// its button to its own parent and leaves. The owner sets up the animation.
class MenuElement : public GameObject {
public:
    // Buttons are added this far above the element's layer offset.
    static constexpr int buttonZOrderBase = 5000;

    static MenuElement* create();
    ~MenuElement() override;

    void setHasButton() { hasButton = true; }
    // Takes over one reference the caller holds on `node`, which is not in the tree yet.
    void setButton(engine::Node* node) { button = node; }
    void setLayerOffset(int offset) { layerOffset = offset; }

    void animationEnd() override;

private:
    bool hasButton = false;
    engine::Node* button = nullptr;
    int layerOffset = 0;
};
