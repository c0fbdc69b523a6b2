#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
}
class ClipDisplay;
class GameSprite;

// The player's health bar in the top-left corner, with the clip and reserve readouts under it.
// Refreshes itself every rendered frame, paused or not; hides off the left edge while no wave is
// under way.
class HealthBar : public GameObject {
public:
    static constexpr float slideSpeed = 3.0f;
    static constexpr int fillOffsetX = 2;
    static constexpr int fillOffsetY = -9;
    // The fill frame is one point wide, so its horizontal scale is its width in points.
    static constexpr float fullFillWidth = 129.0f;
    static constexpr int maxHealth = 100;
    // Points per frame the fill grows back after healing; a hit shrinks it at once.
    static constexpr float fillGrowSpeed = 2.0f;

    static HealthBar* create();
    bool init() override;
    void postConstruct() override;
    void update(float dt) override;

    float getTargetFillWidth() const { return targetFillWidth; }
    float getShownFillWidth() const { return shownFillWidth; }
    GameSprite* getFill() const { return fill; }
    ClipDisplay* getClipDisplay() const { return clipDisplay; }
    engine::Label* getAmmoLabel() const { return ammoLabel; }

private:
    void updateFill();
    void updateAmmoLabel();
    void slide();
    float hiddenX() const;

    float targetFillWidth = fullFillWidth;
    float shownFillWidth = fullFillWidth;
    GameSprite* fill = nullptr;
    ClipDisplay* clipDisplay = nullptr;
    engine::Label* ammoLabel = nullptr;
};
