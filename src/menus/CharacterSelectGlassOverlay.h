#pragma once

#include "framework/GameObject.h"

// A glint that runs over the character button now and then: still for a while, then two passes.
class CharacterSelectGlassOverlay final : public GameObject {
public:
    static constexpr float animationPause = 4;
    static constexpr int animationFps = 12;
    static constexpr int numberOfAnimationRepeats = 2;

    static CharacterSelectGlassOverlay* create();
    void postConstruct() override;
    void update(float dt) override;
    void animationEnd() override;

    bool isPlaying() const { return playing; }

private:
    float waited = 0;
    int plays = 0;
    bool playing = false;
};
