#pragma once

#include "framework/GameObject.h"

#include <string>

namespace engine {
class Label;
}

// The banner of a newly earned achievement: up for displayTime seconds, animated even while the
// world is paused. While one is up, further ones are dropped, not queued.
class AchievementUnlockedNotification : public GameObject {
public:
    static constexpr float displayTime = 2;

    static AchievementUnlockedNotification* create();
    ~AchievementUnlockedNotification() override;
    // Where the achievement's title stands in the banner's picture, from its lower-left corner:
    // under the banner's words, in the band the picture keeps for it.
    static constexpr engine::Vec2 titlePosition{100, 88};
    static constexpr float titleFontSize = 12;

    // Puts the banner up in the current game area unless one is already up; it names the
    // achievement earned, `title`.
    static void display(const std::string& title = "");
    const std::string& getTitle() const;
    static bool isDisplayed() { return displayed; }

    void postConstruct() override;

private:
    void disappear();

    engine::Label* titleLabel = nullptr; // child, not owned

    static inline bool displayed = false;
    // The banner that set `displayed`; observed, not owned.
    static inline AchievementUnlockedNotification* shown = nullptr;
};
