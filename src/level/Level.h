#pragma once

#include "events/GameEvents.h"

#include "engine/Scene.h"

#include <functional>

namespace engine {
class Event;
class Touch;
} // namespace engine
class PauseOverlay;

// The root layer of every screen. Does the set-up all screens share, then the screen's onCreate;
// keeps the money and kill accounting of the wave in progress and carries out a wave's end.
class Level : public engine::Layer {
public:
    bool init() override;
    // The screen's own construction, last in set-up.
    virtual void onCreate() = 0;

    // The level's touch entry: stores the point in GameState and dispatches down the GameObject
    // children. Moves only store the point.
    void handleTouchStartCollisionBox(engine::Touch* touch, engine::Event* event);
    void handleTouchEndCollisionBox(engine::Touch* touch, engine::Event* event);
    void handleTouchMoveCollisionBox(engine::Touch* touch, engine::Event* event);

    // The back key (Esc on the desktop and in the browser) reaches the running screen here: a
    // wave or a survival run pauses or resumes, a menu takes its back button. Nothing by default.
    virtual void onBackPressed() {}
    // While the game is in the background the frozen frame stays up dimmed, saying how to come
    // back; a pause the player asked for outlasts it.
    void setInBackground(bool background);
    // The layer of the running screen, if it is a level.
    static Level* getRunningLevel();

    // The career counter each kind of cat counts towards (EnemyType values); the reserved kinds
    // and anything unknown count nowhere.
    static GameEvents::KillKind killKind(int type);

    static void giveMoney(int amount);
    static void enemyKilled(int type);
    static int getNumberOfStandardCatsKilled() { return standardCatsKilled; }
    static int getNumberOfHoverCatsKilled() { return hoverCatsKilled; }
    static int getNumberOfHeadCatsKilled() { return headCatsKilled; }
    static int getNumberOfMechCatsKilled() { return mechCatsKilled; }
    static void clearKillBuffer();

    // A wave was won: book the money, mark it played, unlock, save, then the tally or the next
    // zone.
    static void endLevel();
    static void handleUnlocksOnWaveCompletion(int zone, int wave);
    static void continueToNextWave();
    static void goToSelectedWave(bool playEntryCutscene);

    static int getPreviousLevel() { return previousLevel; }
    static int getMoneyAccumulator() { return moneyAccumulator; }
    static int getMoneyOnLevelStart() { return moneyOnLevelStart; }
    // How often a wave has ended in this process.
    static int getEndLevelCalls();

protected:
    PauseOverlay* getPauseOverlay() const { return pauseOverlay; }
    // The back key in play: holds the world and the music and shows the pause, with a way to
    // carry on and one to `leave`; pressed again, carries on. Nothing while the game itself holds
    // the world (the death screen, the tally), which has its own ways on.
    void togglePlayerPause(std::function<void()> leave);

private:
    void resumeFromPause();

    PauseOverlay* pauseOverlay = nullptr; // child, not owned
    bool pausedByPlayer = false;

    static inline int previousLevel = 0;
    static inline int moneyAccumulator = 0;
    static inline int moneyOnLevelStart = 0;
    static inline int standardCatsKilled = 0;
    static inline int hoverCatsKilled = 0;
    static inline int headCatsKilled = 0;
    static inline int mechCatsKilled = 0;
};
