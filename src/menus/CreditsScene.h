#pragma once

#include "menus/KMenu.h"

namespace engine {
class Sprite;
}
class Button;
class CreditScrollController;

// The credits: a tall picture that rises by itself and can be dragged, with a back button riding
// at its end. It returns to the screen it was opened from.
class CreditsScene final : public KMenu {
public:
    static constexpr int TITLE = 0;
    static constexpr int OPTIONS = 1;
    static constexpr int backButtonZOrder = 3000;
    static constexpr float backButtonMargin = 10;

    // Where back leads: the options screen opened the credits, or else the title.
    static inline int previousScene = TITLE;

    static CreditsScene* create();
    void onCreate() override;
    void update(float dt) override;
    void backPressed();

    engine::Sprite* getCredits() const { return credits; }
    Button* getBackButton() const override { return backButton; }

private:
    // Children, not owned.
    engine::Sprite* credits = nullptr;
    Button* backButton = nullptr;
    CreditScrollController* scroller = nullptr;
    float creditsHeight = 0;
};
