#pragma once

#include "framework/GameObject.h"

class Button;

// The panel over the frozen play area once the player's character has died, with the ways out:
// back to the shack or the map in a career wave; retry, back to the survival menu and sharing the
// score in a survival run. The buttons and timers run while the world stays paused.
class YouDied : public GameObject {
public:
    static constexpr float twitterButtonRefreshInterval = 3.0f;
    static constexpr float twitterAchievementInterval = 1.0f;
    static constexpr int titleZOrder = 6000;
    static constexpr int buttonZOrder = 6010;
    static constexpr int shareButtonZOrder = 6000;

    static constexpr const char* twitterButtonKey = "setTwitterButtonEnableState";
    static constexpr const char* twitterAchievementKey = "test";

    static YouDied* create();
    // Builds the panel; a survival death also refills the clips and saves.
    void postConstruct() override;
    // Notices a share that went through (survival only), and says so when it went to the
    // clipboard.
    void update(float dt) override;

    void backToShack();
    void backToMap();
    void retrySurvival();
    void backToSurvivalMenu();
    void postToTwitter();
    // Sharing may become possible (or impossible) while the panel is up.
    void setTwitterButtonEnableState(float dt);
    void test(float dt);

    Button* getFirstButton() const { return firstButton; }
    Button* getSecondButton() const { return secondButton; }
    Button* getShareButton() const { return shareButton; }

private:
    Button* addButton(const char* frame, int z, void (YouDied::*action)());

    // Children, not owned.
    Button* firstButton = nullptr;
    Button* secondButton = nullptr;
    Button* shareButton = nullptr;
    bool survival = false;
};
