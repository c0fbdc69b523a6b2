#pragma once

#include "framework/GameObject.h"

// The banner of a newly earned achievement: up for displayTime seconds, animated even while the
// world is paused. While one is up, further ones are dropped, not queued.
class AchievementUnlockedNotification : public GameObject {
public:
    static constexpr float displayTime = 2;

    static AchievementUnlockedNotification* create();
    ~AchievementUnlockedNotification() override;
    // Puts the banner up in the current game area unless one is already up.
    static void display();
    static bool isDisplayed() { return displayed; }

    void postConstruct() override;

private:
    void disappear();

    static inline bool displayed = false;
    // The banner that set `displayed`; observed, not owned.
    static inline AchievementUnlockedNotification* shown = nullptr;
};
