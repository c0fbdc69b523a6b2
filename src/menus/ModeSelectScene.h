#pragma once

#include "app/CutsceneManager.h"
#include "menus/KMenu.h"

namespace engine {
class FilledRect;
}
class Button;

// The title screen and the first screen of the game: the logo over a street that scrolls past,
// with the ways into survival, the career and the options. The first visit in a process caches
// the menu sheets and plays the splash video under a black cover.
class ModeSelectScene final : public KMenu, public CutsceneFinishedCallback {
public:
    static constexpr int logoZOrder = 12000;
    static constexpr int modeButtonZOrder = 11000;
    static constexpr int sceneryZOrder = 3000;
    static constexpr int skylineZOrder = 2900;
    static constexpr int dimmingZOrder = 3200;
    static constexpr int optionsTabZOrder = 6000;
    static constexpr int coverZOrder = 9990000;
    static constexpr uint8_t dimmingOpacity = 64;
    // The mode buttons keep this far from the screen's sides.
    static constexpr float buttonMargin = 2;

    // The splash video has been started in this process.
    static inline bool playedSplash = false;
    // The next visit comes back from the options screen (whose music is the title's).
    static inline bool fromOptions = false;

    static ModeSelectScene* create();
    ~ModeSelectScene() override;
    void onCreate() override;
    void update(float dt) override;

    void survivalPressed();
    void careerPressed();
    void optionsPressed();
    // The splash ended; the screen reacts in its next frame.
    void cutsceneFinished() override;

    Button* getSurvivalButton() const { return survivalButton; }
    Button* getCareerButton() const { return careerButton; }
    Button* getOptionsTab() const { return optionsTab; }
    bool isCovered() const { return cover != nullptr; }

private:
    Button* addButton(const char* frame, int z, void (ModeSelectScene::*action)());
    void addScenery(engine::Size visible);
    engine::FilledRect* addBlackFill(engine::Vec2 anchor, engine::Vec2 at, engine::Size size,
                                     int z);

    // Children, not owned.
    engine::FilledRect* cover = nullptr;
    Button* survivalButton = nullptr;
    Button* careerButton = nullptr;
    Button* optionsTab = nullptr;
    bool splashFinished = false;
};
