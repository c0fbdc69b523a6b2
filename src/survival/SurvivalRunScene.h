#pragma once

#include "level/Level.h"

#include <vector>

class BackgroundController;
class EnemySpawner;
class GameArea;
class GameObject;
class RoadController;
struct PickupSettings;

// What sets one survival run apart: its difficulty, speed, endless scenery, spawner and music.
struct SurvivalSceneRow {
    // A SurvivalScene::SURVIVAL_DIFFICULTY_* value; -1 for the cameo run.
    int difficulty;
    float scrollSpeed;
    BackgroundController* (*background)();
    RoadController* (*road)();
    EnemySpawner* (*spawner)();
    const char* music;
    // None: the run keeps the crates of the scene played before.
    const PickupSettings* pickups;
    // Still backdrops behind the scenery, listed for their postConstruct at the end of set-up.
    void (*addBackdrops)(GameArea& area, std::vector<GameObject*>& lateSetUp);
};

// The set-up every survival run shares: the health bar and the distance, the play area with the
// player's character and the powerup bar, the endless scenery and spawner, the music; the run is
// under way at once.
class SurvivalRunScene : public Level {
public:
    static constexpr int hudZOrder = 5000;
    static constexpr int areaZOrder = 3000;
    static constexpr int notificationZOrder = 6000;

    void onCreate() override;
    // Pauses the run as a career wave pauses; leaving goes where the death screen's back leads.
    void onBackPressed() override;
    GameArea* getGameArea() const { return gameArea; }
    // Leaves a run for the survival menu, or a cameo run for the screen whose hidden button
    // started it, with the borrowed weapon and powerup slots given back.
    static void leaveRun();

protected:
    explicit SurvivalRunScene(const SurvivalSceneRow& row) : row(row) {}
    // Before the play area is built: the cameo run borrows a weapon and the powerup slots.
    virtual void prepareRun() {}
    // The character the player plays.
    virtual GameObject* createPlayer();
    // The banner that opens the run, or none.
    virtual GameObject* createNotification();

private:
    const SurvivalSceneRow& row;
    GameArea* gameArea = nullptr;
};

// One class per run, as the rest of the game names them; each is just its row (Self::row).
template <typename Self> class SurvivalRun : public SurvivalRunScene {
public:
    static Self* create() { return engine::createAutoreleased<Self>(); }
    SurvivalRun() : SurvivalRunScene(Self::row) {}
};
