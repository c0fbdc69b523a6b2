#pragma once

#include "framework/GameObject.h"

class Button;

// The gun shack's hint in the career: short of cash? Survival pays. Shown over the shack until
// the player dismisses it once, which is saved.
class PlaySurvivalOverlay final : public GameObject {
public:
    static constexpr int messageZOrder = 100;
    static constexpr int buttonZOrder = 200;
    static constexpr engine::Vec2 buttonOffset{67, 3};
    static constexpr uint8_t coverOpacity = 128;

    static PlaySurvivalOverlay* create();
    void postConstruct() override;
    void backPressed();
    Button* getOkButton() const { return okButton; }

private:
    Button* okButton = nullptr; // child
};
