#pragma once

#include "app/AllyPilot.h"
#include "app/CareerLog.h"
#include "app/ShopPilot.h"

#include "engine/Geometry.h"

namespace engine {
class Scene;
} // namespace engine
class MapMenuScene;
class SurvivalScene;
class WaveSelectScene;

// The bot's way through the career's screens: it looks at the running screen for the button a
// player would press next and says where to touch; it never changes screens itself. It plays the
// career in order, wave by wave to the credits, shopping between waves and going back in after a
// death; in survival it picks the hard run and plays it to the end.
class MenuPilot {
public:
    // A player takes a moment to read a new screen before pressing anything.
    static constexpr int settleFrames = 30;

    // A touch on the screen: a tap presses and lifts at once; a hold presses now and lifts at the
    // same point on the bot's next turn, long enough for a slider's knob to follow the finger.
    struct Touch {
        engine::Vec2 at;
        bool press = true;
        bool release = true;
    };

    // Reads the running screen; called before every frame.
    void watch() { career.watch(); }
    // Where to touch now on the running screen, if anywhere, in design coordinates.
    bool nextTouch(Touch& touch);
    const CareerLog& getCareer() const { return career; }

private:
    bool nextTap(engine::Scene* scene, engine::Vec2& at);
    static bool onMap(const MapMenuScene& map, engine::Vec2& at);
    static bool onWaveSelect(const WaveSelectScene& waves, engine::Vec2& at);
    bool onSurvivalMenu(const SurvivalScene& menu, Touch& touch);

    ShopPilot shop;
    AllyPilot allies;
    CareerLog career;
    engine::Scene* lastScene = nullptr;
    int settle = 0;
    // A hold still to be lifted, and where.
    bool holding = false;
    engine::Vec2 heldAt;
};
