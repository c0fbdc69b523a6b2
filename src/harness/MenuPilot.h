#pragma once

#include "harness/AllyPilot.h"
#include "harness/CareerLog.h"
#include "harness/MenuGesture.h"
#include "harness/ShopPilot.h"

#include "engine/Geometry.h"

namespace engine {
class Scene;
} // namespace engine
class MapMenuScene;
class SurvivalScene;
class WaveSelectScene;
class YouDied;

// The bot's way through the career's screens: it looks at the running screen for the button a
// player would press next and says where to touch; it never changes screens itself. It plays the
// career in order, wave by wave to the credits, shopping between waves and going back in after a
// death. A wave that has beaten it a few times running makes it change something, as a stuck
// player does: another heavy ally, then the pistol, and when both have had their go, a hard
// survival run (survival pays, and its achievements unlock the heavy allies the career does not
// sell), after which it comes back to the career. Once the credits have shown it stops. Started
// in survival, it picks the hard run and plays it to the end.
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
    void watch();
    // A survival run played as a break from the career has earned an achievement: the bot has
    // what it came for and stops fighting, so the run ends and it can go back to the career.
    bool isLettingRunEnd() const { return survivalBreak == SurvivalBreak::out && breakHasPaid; }
    // Where to touch now on the running screen, if anywhere, in design coordinates.
    bool nextTouch(Touch& touch);
    const CareerLog& getCareer() const { return career; }

private:
    bool nextGesture(engine::Scene* scene, MenuGesture& gesture);
    bool onMap(const MapMenuScene& map, engine::Vec2& at) const;
    bool onWaveSelect(const WaveSelectScene& waves, engine::Vec2& at) const;
    bool onSurvivalMenu(const SurvivalScene& menu, MenuGesture& gesture) const;
    // The death panel, once a player has taken it in.
    bool onDeath(const YouDied& panel, engine::Vec2& at);
    // Counts a career death against the wave it happened in; enough of them in one wave bring in
    // another heavy ally, or the pistol, or when both have had their go, a survival run.
    void countCareerDeath();

    // Each stop between two waves follows a won wave or a death.
    static int stopsSoFar() { return CareerLog::getWavesWon() + CareerLog::getDeaths(); }

    ShopPilot shop;
    AllyPilot allies;
    CareerLog career;
    engine::Scene* lastScene = nullptr;
    int deathsSeen = 0;
    // Deaths in a row in one career wave that make the bot change something.
    static constexpr int deathsBeforeChange = 3;
    // The wave the deaths in a row were in (CareerLog::currentWave).
    int stuckWave = -1;
    int deathsInWave = 0;
    // A break from the career for a survival run: on the way out to it and through the run, then
    // on the way back to the title once it has ended.
    enum class SurvivalBreak { none, out, back };
    SurvivalBreak survivalBreak = SurvivalBreak::none;
    bool breakHasPaid = false;
    int settle = 0;
    // A drag under way: the turns still to come (a move, then the lift) and where it goes.
    int dragTurnsLeft = 0;
    engine::Vec2 dragTo;
};
