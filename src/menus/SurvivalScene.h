#pragma once

#include "menus/KMenu.h"

class Button;
class Slider;

// The survival hub: the difficulty slider, go, the gun shack and the character select, the list
// of achievements with its info box, back to the title, and a hidden cameo button. Its difficulty
// is kept across visits and read by the money rule and the distance achievements.
class SurvivalScene final : public KMenu {
public:
    static constexpr int SURVIVAL_DIFFICULTY_EASY = 0;
    static constexpr int SURVIVAL_DIFFICULTY_MEDIUM = 1;
    static constexpr int SURVIVAL_DIFFICULTY_HARD = 2;
    static constexpr int backdropZOrder = -99000;
    static constexpr int fillZOrder = -9000;
    static constexpr int listZOrder = -1000;
    static constexpr int controlsZOrder = 5000;
    static constexpr int infoBoxZOrder = 6000;
    static constexpr float sliderWidth = 158;
    static constexpr uint8_t hiddenButtonOpacity = 128;

    static int getDifficultyLevel() { return difficultyLevel; }
    static void setDifficultyLevel(int level) { difficultyLevel = level; }

    static SurvivalScene* create();
    void onCreate() override;
    void update(float dt) override;

    void goPressed();
    void gunPressed();
    void characterPressed();
    void backPressed();
    void rolloBaskButtonPressed();

    Slider* getSlider() const { return slider; }
    Button* getGoButton() const { return goButton; }
    Button* getGunButton() const { return gunButton; }
    Button* getBackButton() const override { return backButton; }

private:
    static inline int difficultyLevel = SURVIVAL_DIFFICULTY_EASY;

    bool goEnabled = true;
    // Children, not owned.
    Slider* slider = nullptr;
    Button* goButton = nullptr;
    Button* gunButton = nullptr;
    Button* characterButton = nullptr;
    Button* backButton = nullptr;
};
