#include "state/GameState.h"

#include "engine/UserDefault.h"
#include "pickups/PowerupType.h"
#include "player/WeaponData.h"
#include "state/Audio.h"

#include "app/GameEvents.h"

#include <cstdio>
#include <string>

GameState* GameState::instance = nullptr;

namespace {

constexpr int lastPowerupKind = PowerupType::POWERUP_TRAINS;

std::string key(const char* word, int index, const char* rest) {
    return word + std::to_string(index) + rest;
}

// Every saved entry after the version, in the order the save holds them; `entry` is called with
// the key and the value it belongs to, so writing and reading can never drift apart.
template <typename Entry> void forEachSavedEntry(GameState& s, Entry&& entry) {
    entry("hasKilledEnemy", s.hasKilledEnemy);
    entry("hasReloaded", s.hasReloaded);
    entry("hasActivatedHeavyAlly", s.hasActivatedHeavyAlly);
    entry("hasTappedPickup", s.hasTappedPickup);
    entry("newHeavyAlly", s.newHeavyAlly);
    entry("newLightAlly", s.newLightAlly);
    entry("newWeapon", s.newWeapon);
    entry("showNeedCashPlaySurvival", s.showNeedCashPlaySurvival);
    entry("money", s.money);
    for (int k = 0; k < GameState::powerupSlots; ++k) {
        entry(key("powerupHeld", k, ""), s.powerupHeld[k]);
    }
    for (int i = 0; i < GameState::savedWeaponSlots; ++i) {
        entry(key("weapon", i, "Unlocked"), s.weaponUnlocked[i]);
        entry(key("weapon", i, "Bought"), s.weaponBought[i]);
        entry(key("weapon", i, "AmmoInClip"), s.weaponAmmoInClip[i]);
        entry(key("weapon", i, "AmmoRemaining"), s.weaponAmmoRemaining[i]);
    }
    for (int i = 0; i < GameState::allySlots; ++i) {
        entry(key("ally", i, "Purchased"), s.allyPurchased[i]);
        entry(key("ally", i, "Unlocked"), s.allyUnlocked[i]);
    }
    for (int z = 0; z < GameState::zoneCount; ++z) {
        entry(key("level", z, "Unlocked"), s.levelUnlocked[z]);
        const std::string zone = key("level", z, "Wave");
        for (int w = 0; w < s.wavesInLevel[z]; ++w) {
            entry(key(zone.c_str(), w, "Unlocked"), s.levelWaveUnlocked[z][w]);
            entry(key(zone.c_str(), w, "Played"), s.levelWavePlayed[z][w]);
        }
    }
    entry("zone5Revealed", s.zone5Revealed);
    for (int a = 0; a < GameState::achievementCount; ++a) {
        entry(key("achievement", a, "Unlocked"), s.achievementUnlocked[a]);
    }
    entry("survivalCatsKilled", s.survivalCatsKilled);
    entry("survivalPowerupsUsed", s.survivalPowerupsUsed);
    entry("tomSelectedWeaponId", s.tomSelectedWeaponId);
    entry("survivalSelectedWeaponId", s.survivalSelectedWeaponId);
    entry("selectedAllyLight", s.selectedAllyLight);
    entry("selectedAllyHeavy", s.selectedAllyHeavy);
    entry("audioMasterVolume", Audio::masterVolume);
    entry("audioBackgroundBaseVolume", Audio::backgroundBaseVolume);
    entry("audioWeaponBaseVolume", Audio::weaponBaseVolume);
    entry("audioExplosionBaseVolume", Audio::explosionBaseVolume);
    entry("audioDialogueBaseVolume", Audio::dialogueBaseVolume);
    entry("audioEnemyBaseVolume", Audio::enemyBaseVolume);
    entry("audioPowerupBaseVolume", Audio::powerupBaseVolume);
    entry("audioMenuSfxBaseVolume", Audio::menuSfxBaseVolume);
}

struct WriteEntry {
    engine::UserDefault* store;
    void operator()(const std::string& k, bool& v) const { store->setBoolForKey(k, v); }
    void operator()(const std::string& k, int& v) const { store->setIntegerForKey(k, v); }
    void operator()(const std::string& k, float& v) const { store->setFloatForKey(k, v); }
};

// A missing entry reads as false, 0 or 0.0.
struct ReadEntry {
    engine::UserDefault* store;
    void operator()(const std::string& k, bool& v) const { v = store->getBoolForKey(k); }
    void operator()(const std::string& k, int& v) const { v = store->getIntegerForKey(k); }
    void operator()(const std::string& k, float& v) const { v = store->getFloatForKey(k); }
};

// A damaged save must not hand the rest of the game an index past the end of a table: such a
// value falls back to `fallback`, and one line says so.
void keepInRange(int& value, int low, int high, int fallback, const char* name) {
    if (value >= low && value <= high) return;
    std::fprintf(stderr, "%s: \"%s\" holds %d, outside %d..%d; using %d\n",
                 engine::UserDefault::getInstance()->filePath().c_str(), name, value, low, high,
                 fallback);
    value = fallback;
}

} // namespace

GameState* GameState::getInstance() {
    if (instance == nullptr) {
        GameState* state = new GameState();
        state->initialSetup();
        state->load();
        instance = state;
    }
    return instance;
}

void GameState::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void GameState::initialSetup() {
    hasKilledEnemy = false;
    hasReloaded = false;
    hasActivatedHeavyAlly = false;
    hasTappedPickup = false;
    newHeavyAlly = false;
    newLightAlly = false;
    newWeapon = false;
    showNeedCashPlaySurvival = true;

    reset();
    currentZone = 0;
    currentWave = 0;

    money = 0;
    tomSelectedWeaponId = 0;
    survivalSelectedWeaponId = 0;
    runWeaponId = 0;
    equippedWeaponId = 0;
    for (int i = 0; i < weaponSlots; ++i) {
        weaponUnlocked[i] = false;
        weaponBought[i] = false;
        weaponAmmoInClip[i] = WeaponData::weaponData[i].bulletsPerClip;
        weaponAmmoRemaining[i] = WeaponData::weaponData[i].maxReserve;
    }
    weaponUnlocked[0] = true;
    weaponBought[0] = true;
    for (int& slot : powerupHeld)
        slot = PowerupType::POWERUP_NONE;

    survivalCharacterId = 0;
    selectedAllyHeavy = -1;
    selectedAllyLight = -1;
    for (int i = 0; i < allySlots; ++i) {
        allyPurchased[i] = false;
        allyUnlocked[i] = false;
    }
    allyPurchased[0] = true;
    allyUnlocked[0] = true;

    const int waves[zoneCount] = {5, 5, 5, 5, 1};
    for (int z = 0; z < zoneCount; ++z) {
        levelUnlocked[z] = false;
        wavesInLevel[z] = waves[z];
        for (int w = 0; w < maxWavesPerZone; ++w) {
            levelWaveUnlocked[z][w] = false;
            levelWavePlayed[z][w] = false;
        }
    }
    levelUnlocked[0] = true;
    levelWaveUnlocked[0][0] = true;

    zone5Revealed = false;
    for (bool& earned : achievementUnlocked)
        earned = false;
    survivalCatsKilled = 0;
    survivalCiviliansSaved = 0;
    survivalPowerupsUsed = 0;
    gameMode = 0;
    cameoModeActive = false;

    Audio::resetVolumeLevels();
}

void GameState::load() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A save that was never written reads as -1; any other version loads as it is.
    const int version = static_cast<int>(store->getFloatForKey("saveFormatVersion", -1.0f));
    if (version == -1) return;

    forEachSavedEntry(*this, ReadEntry{store});
    keepInRange(tomSelectedWeaponId, 0, weaponSlots - 1, 0, "tomSelectedWeaponId");
    runWeaponId = tomSelectedWeaponId;
    equippedWeaponId = tomSelectedWeaponId;
    keepInRange(survivalSelectedWeaponId, 0, weaponSlots - 1, 0, "survivalSelectedWeaponId");
    keepInRange(selectedAllyLight, -1, allySlots - 1, -1, "selectedAllyLight");
    keepInRange(selectedAllyHeavy, -1, allySlots - 1, -1, "selectedAllyHeavy");
    for (int k = 0; k < powerupSlots; ++k) {
        keepInRange(powerupHeld[k], PowerupType::POWERUP_NONE, lastPowerupKind,
                    PowerupType::POWERUP_NONE, key("powerupHeld", k, "").c_str());
    }
}

void GameState::reset() {
    scrollSpeed = 0;
    playerWalkSpeed = 0;
    bossActive = false;
    waveInProgress = false;
    bossHealth = 0;
    bossMaxHealth = 1;
    playerHealth = PLAYER_MAX_HEALTH;
    paused = false;
    powerupButtonsEnabled = true;
    shootingEnabled = true;
    reloadEnabled = true;
    powerupPlaying = false;
}

void GameState::save() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey("saveFormatVersion", defaultSaveFormatVersion);
    forEachSavedEntry(*this, WriteEntry{store});
    store->flush();
    GameEvents::save();
}

void GameState::deleteSave() {
    initialSetup();
    save();
}
