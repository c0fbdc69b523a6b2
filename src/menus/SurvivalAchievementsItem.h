#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
class Button;
struct AchievementData;

// One row of the survival menu's achievement drum: the title, the icon (grey until earned) and a
// see-through button that opens the info box, unless the finger was scrolling the list.
class SurvivalAchievementsItem final : public GameObject {
public:
    static constexpr float visibleFromY = -10;
    static constexpr float visibleBelowY = 90;
    // A finger that moved this far was scrolling, not asking.
    static constexpr float tapSlop = 5;
    static constexpr int frontFrame = 2;

    static SurvivalAchievementsItem* create();
    void postConstruct() override;
    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;

    void setAchievement(const AchievementData& record);
    int getAchievementId() const { return achievementId; }
    void displayInfo();
    // Shows the row as the drum has turned it: its shading by height, the button only in front.
    void afterMovement();

    Button* getInfoButton() const { return infoButton; }

private:
    int achievementId = 0;
    const AchievementData* record = nullptr;
    float touchStartY = 0;
    // Children, not owned.
    engine::Label* titleLabel = nullptr;
    Button* infoButton = nullptr;
    engine::Sprite* icon = nullptr;
};
