#pragma once

#include "app/AllyPilot.h"
#include "app/CareerLog.h"
#include "app/MenuGesture.h"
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

    // One turn's touch on the screen: a tap presses and lifts at once; a drag presses on one
    // turn, moves on the next and lifts on the one after, so that what follows the finger (a
    // slider's knob, the gun rack) sees it held at each point for a while.
    struct Touch {
        engine::Vec2 at;
        bool press = true;
        bool move = false;
        bool release = true;
    };

    // Reads the running screen; called before every frame.
    void watch() { career.watch(); }
    // Where to touch now on the running screen, if anywhere, in design coordinates.
    bool nextTouch(Touch& touch);
    const CareerLog& getCareer() const { return career; }

private:
    bool nextGesture(engine::Scene* scene, MenuGesture& gesture);
    static bool onMap(const MapMenuScene& map, engine::Vec2& at);
    static bool onWaveSelect(const WaveSelectScene& waves, engine::Vec2& at);
    static bool onSurvivalMenu(const SurvivalScene& menu, MenuGesture& gesture);

    // Each stop between two waves follows a won wave or a death.
    static int stopsSoFar() { return CareerLog::getWavesWon() + CareerLog::getDeaths(); }

    ShopPilot shop;
    AllyPilot allies;
    CareerLog career;
    engine::Scene* lastScene = nullptr;
    int settle = 0;
    // A drag under way: the turns still to come (a move, then the lift) and where it goes.
    int dragTurnsLeft = 0;
    engine::Vec2 dragTo;
};
