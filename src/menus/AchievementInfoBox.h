#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine
struct AchievementData;

// The survival menu's box that rises with one achievement's icon, title and how to earn it, with
// the progress towards the counted ones. There is one at a time, reached through its statics.
class AchievementInfoBox final : public GameObject {
public:
    static constexpr float travelDistanceY = 81;
    static constexpr float transitionSpeed = 6;
    static constexpr engine::Color3B lockedTint{64, 64, 64};

    static inline bool display = false;
    static inline bool midTransition = false;

    static AchievementInfoBox* create();
    ~AchievementInfoBox() override;
    void postConstruct() override;
    void update(float dt) override;

    static void setAchievementData(const AchievementData& record);
    static void setDisplay(bool show);
    static bool getDisplay() { return display; }
    void dismiss();

    static engine::Label* getDescriptionLabel();
    engine::Vec2 getRestPosition() const { return restPosition; }

private:
    engine::Vec2 restPosition;
    // The box on screen; its parts are children of it, observed here.
    static inline AchievementInfoBox* shown = nullptr;
    engine::Sprite* achievementIcon = nullptr;
    engine::Label* achievementTitleLabel = nullptr;
    engine::Label* achievementDescriptionLabel = nullptr;
    const AchievementData* achievementData = nullptr;
};
