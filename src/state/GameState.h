#pragma once

#include "pickups/PowerupType.h"

// The one record of the run in progress and of the player's progress, read and written directly
// by the whole game. Run members are never stored; progress members go to the save through
// `save` and come back through `load`. The volume levels live in Audio but travel in the same
// save.
class GameState {
public:
    static constexpr int PLAYER_MAX_HEALTH = 100;
    static constexpr float defaultSaveFormatVersion = 1.0f;

    // Weapon ids arms can use (0..8 Tom's, the rest the allies'); only Tom's are saved.
    static constexpr int weaponSlots = 19;
    static constexpr int savedWeaponSlots = 9;
    // Ally ids: 0 is Tom, 1..10 the allies.
    static constexpr int allySlots = 11;
    static constexpr int zoneCount = 5;
    static constexpr int maxWavesPerZone = 5;
    static constexpr int achievementCount = 9;
    static constexpr int powerupSlots = 3;
    // The values of gameMode.
    static constexpr int MODE_CAREER = 0;
    static constexpr int MODE_SURVIVAL = 1;

    // Tutorial flags.
    bool hasKilledEnemy = false;
    bool hasReloaded = false;
    bool hasActivatedHeavyAlly = false;
    bool hasTappedPickup = false;
    // "New" markers on the ally store tabs and the gun shack.
    bool newHeavyAlly = false;
    bool newLightAlly = false;
    bool newWeapon = false;
    bool showNeedCashPlaySurvival = true;

    // Points the world moves left per step; 0 stands the world still.
    float scrollSpeed = 0;
    // Points the party moves right per step once the scenery has run out.
    float playerWalkSpeed = 0;
    float lastTouchX = 0;
    float lastTouchY = 0;
    // 0-based, as the map's level ids.
    int currentZone = 0;
    int currentWave = 0;
    int playerHealth = PLAYER_MAX_HEALTH;
    bool waveInProgress = false;
    bool reloadEnabled = true;
    bool shootingEnabled = true;
    bool powerupButtonsEnabled = true;
    // Freezes every world object; HUD widgets keep running.
    bool paused = false;
    bool bossActive = false;
    int bossHealth = 0;
    // Divisor of the boss health bar, so never 0.
    int bossMaxHealth = 1;
    // While this and `paused` are both set, touches still reach the playable characters.
    bool powerupPlaying = false;

    int money = 0;
    int tomSelectedWeaponId = 0;
    int survivalSelectedWeaponId = 0;
    // The special weapon of this run; the hand holds it or the pistol (0).
    int runWeaponId = 0;
    int equippedWeaponId = 0;
    bool weaponUnlocked[weaponSlots] = {};
    bool weaponBought[weaponSlots] = {};
    int weaponAmmoInClip[weaponSlots] = {};
    // -1: unlimited.
    int weaponAmmoRemaining[weaponSlots] = {};
    int powerupHeld[powerupSlots] = {PowerupType::POWERUP_NONE, PowerupType::POWERUP_NONE,
                                     PowerupType::POWERUP_NONE};
    // An ally id, 0 for Tom.
    int survivalCharacterId = 0;
    // -1: none taken along.
    int selectedAllyHeavy = -1;
    int selectedAllyLight = -1;
    bool allyPurchased[allySlots] = {};
    bool allyUnlocked[allySlots] = {};
    bool levelUnlocked[zoneCount] = {};
    bool levelWaveUnlocked[zoneCount][maxWavesPerZone] = {};
    bool levelWavePlayed[zoneCount][maxWavesPerZone] = {};
    // The last zone is a single boss wave.
    int wavesInLevel[zoneCount] = {5, 5, 5, 5, 1};
    bool zone5Revealed = false;
    bool achievementUnlocked[achievementCount] = {};
    int survivalCatsKilled = 0;
    // This survival run only; not saved.
    int survivalCiviliansSaved = 0;
    int survivalPowerupsUsed = 0;
    int gameMode = MODE_CAREER;
    // The cameo run earns no money and no achievement progress.
    bool cameoModeActive = false;

    // Made on first use: fresh values, then the save over them.
    static GameState* getInstance();
    // For tests only: forgets the object, so the next getInstance reads the store again as a
    // new process would.
    static void destroyInstance();

    // A fresh game, default volumes included; the last touch is kept.
    void initialSetup();
    // Reads the save over the current values, each checked for its type and range (a bad or
    // missing one keeps its current value and is named); without a save nothing changes.
    void load();
    // Readies the run members for a new wave; progress is untouched.
    void reset();
    // Writes every saved value and flushes the store.
    void save();
    // A fresh game, stored at once.
    void deleteSave();

private:
    GameState() = default;

    static GameState* instance;
};
