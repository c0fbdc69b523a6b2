#pragma once

#include "menus/KMenu.h"

class Button;

// The career map: the five zones, the path between them and the tiny Tom who walks it. The
// player taps an open zone, then goes on to choose one of its waves.
class MapMenuScene final : public KMenu {
public:
    static constexpr int buttonZOrder = 6000;
    static constexpr engine::Vec2 goButtonPosition{150, 2};
    static constexpr int openAnimationZOrder = 10000;

    static MapMenuScene* create();
    void onCreate() override;

    void backPressed();
    void goPressed();

    Button* getBackButton() const { return backButton; }
    Button* getGoButton() const { return goButton; }

private:
    Button* backButton = nullptr;
    Button* goButton = nullptr;
};
