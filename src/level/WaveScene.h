#pragma once

#include "level/Level.h"
#include "pickups/PickupSettings.h"

#include <vector>

class BackgroundController;
class EnemySpawner;
class GameArea;
class GameObject;
class RoadController;

// What sets one career wave apart from the others: its scenery, script, banner, music and the
// extra objects of its zone. Each wave's scene class holds its own row, in its wave's folder.
struct WaveSceneRow {
    GameObject* (*notification)();
    BackgroundController* (*background)();
    RoadController* (*road)();  // none where the pieces carry their own floor
    EnemySpawner* (*spawner)(); // none where the wave has no script
    const char* music;
    // Which crates the wave's cats leave, and how often.
    PickupSettings pickups;
    // Each adds its objects to the area and lists those that still need their postConstruct at
    // the end of set-up. Backdrops go in behind everything else, before Tom and the scenery;
    // the extras (the zone's own objects) after the start banner.
    void (*addBackdrops)(GameArea& area, std::vector<GameObject*>& lateSetUp);
    void (*addExtras)(GameArea& area, std::vector<GameObject*>& lateSetUp);
};

// The set-up every career wave shares: HUD, the play area with Tom, the scenery, the script, the
// start banner and the music; then the world starts moving.
class WaveScene : public Level {
public:
    static constexpr int hudZOrder = 5000;
    static constexpr int areaZOrder = 3000;
    static constexpr int sceneryZOrder = 1000;
    static constexpr int notificationZOrder = 6000;

    void onCreate() override;
    // Holds the world (and the music) and shows the pause, or carries on from it.
    void onBackPressed() override;
    GameArea* getGameArea() const { return gameArea; }

protected:
    WaveScene(int zone, int wave, const WaveSceneRow& row) : zone(zone), wave(wave), row(row) {}

private:
    int zone;
    int wave;
    const WaveSceneRow& row;
    GameArea* gameArea = nullptr;
};

// One class per wave, as the rest of the game names them; each is just its row (Self::row).
template <typename Self, int zoneIndex, int waveIndex> class CareerWaveScene : public WaveScene {
public:
    static Self* create() { return engine::createAutoreleased<Self>(); }
    CareerWaveScene() : WaveScene(zoneIndex, waveIndex, Self::row) {}
};

// The boss bar of a boss wave, in the level over the area: pinned to the top-right corner, or
// left where it was made (off screen until a boss shows up).
void addBossHealthBar(GameArea& area, std::vector<GameObject*>& lateSetUp, bool pinnedToCorner);
// A boss wave's extras: the bar, and the boss at its start place (off screen to the right).
void addBossWithBar(GameArea& area, std::vector<GameObject*>& lateSetUp, GameObject* boss,
                    engine::Vec2 at, int z);

// A row's maker for one of its parts: builds a T and hands it over as its Base.
template <typename Base, typename T> Base* makeAs() {
    return T::create();
}
