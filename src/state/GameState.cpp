/*
 * Holds the game's single state object and moves its progress to and from the key-value store. One
 * list, forEachSavedEntry, names each saved value with its key and range; save walks it with
 * WriteEntry and load with ReadEntry, so a new saved value is added there once. First use fills in
 * a fresh game and then lays the save over it, which is why a missing or bad entry simply leaves
 * the fresh value standing. Values absent from the list last only as long as the process, or are
 * derived again after loading.
 */
#include "state/GameState.h"

#include "engine/UserDefault.h"
#include "pickups/PowerupType.h"
#include "player/WeaponData.h"
#include "state/Audio.h"

#include "events/GameEvents.h"
#include "state/SaveReader.h"

#include <limits>
#include <string>

GameState* GameState::instance = nullptr;

namespace {

constexpr int lastPowerupKind = PowerupType::POWERUP_TRAINS;

// Builds numbered keys: "weapon", 3 and "Bought" give "weapon3Bought". Changing a word or an index
// orphans the entries in existing saves.
std::string key(const char* word, int index, const char* rest) {
    return word + std::to_string(index) + rest;
}

constexpr int most = std::numeric_limits<int>::max();

// What a clip or reserve may hold: up to the catalogue's amount, or only -1 where it is endless.
int ammoLow(int catalogue) {
    // An endless amount of -1 gives the range -1 to -1, so no finite count is accepted for it; a
    // clip of 30 would give 0 to 30.
    return catalogue < 0 ? -1 : 0;
}

// Every saved entry after the version, in the order the save holds them; `entry` is called with
// the key, the value it belongs to and, for numbers, the range a save may hold, so writing and
// reading can never drift apart.
template <typename Entry> void forEachSavedEntry(GameState& s, Entry&& entry) {
    entry("hasKilledEnemy", s.hasKilledEnemy);
    entry("hasReloaded", s.hasReloaded);
    entry("hasActivatedHeavyAlly", s.hasActivatedHeavyAlly);
    entry("hasTappedPickup", s.hasTappedPickup);
    entry("newHeavyAlly", s.newHeavyAlly);
    entry("newLightAlly", s.newLightAlly);
    entry("newWeapon", s.newWeapon);
    entry("showNeedCashPlaySurvival", s.showNeedCashPlaySurvival);
    entry("money", s.money, 0, most);
    for (int k = 0; k < GameState::powerupSlots; ++k) {
        entry(key("powerupHeld", k, ""), s.powerupHeld[k], PowerupType::POWERUP_NONE,
              lastPowerupKind);
    }
    // Only the first 9 of the 19 weapon slots are stored; the others keep the full clip and
    // reserve set by initialSetup.
    for (int i = 0; i < GameState::savedWeaponSlots; ++i) {
        entry(key("weapon", i, "Unlocked"), s.weaponUnlocked[i]);
        entry(key("weapon", i, "Bought"), s.weaponBought[i]);
        const WeaponData& weapon = WeaponData::weaponData[i];
        entry(key("weapon", i, "AmmoInClip"), s.weaponAmmoInClip[i], ammoLow(weapon.bulletsPerClip),
              weapon.bulletsPerClip);
        entry(key("weapon", i, "AmmoRemaining"), s.weaponAmmoRemaining[i],
              ammoLow(weapon.maxReserve), weapon.maxReserve);
    }
    for (int i = 0; i < GameState::allySlots; ++i) {
        entry(key("ally", i, "Purchased"), s.allyPurchased[i]);
        entry(key("ally", i, "Unlocked"), s.allyUnlocked[i]);
    }
    for (int z = 0; z < GameState::zoneCount; ++z) {
        entry(key("level", z, "Unlocked"), s.levelUnlocked[z]);
        // The zone's prefix goes through key a second time: zone 2, wave 3 gives "level2Wave",
        // then "level2Wave3Unlocked".
        const std::string zone = key("level", z, "Wave");
        // The bound comes from wavesInLevel, which is not saved itself, so initialSetup has to
        // fill it before any load or save.
        for (int w = 0; w < s.wavesInLevel[z]; ++w) {
            entry(key(zone.c_str(), w, "Unlocked"), s.levelWaveUnlocked[z][w]);
            entry(key(zone.c_str(), w, "Played"), s.levelWavePlayed[z][w]);
        }
    }
    entry("zone5Revealed", s.zone5Revealed);
    for (int a = 0; a < GameState::achievementCount; ++a) {
        entry(key("achievement", a, "Unlocked"), s.achievementUnlocked[a]);
    }
    entry("survivalCatsKilled", s.survivalCatsKilled, 0, most);
    entry("survivalPowerupsUsed", s.survivalPowerupsUsed, 0, most);
    // The ranges keep a restored id inside the arrays it indexes; for the two allies below, -1 is
    // also valid and means none.
    entry("tomSelectedWeaponId", s.tomSelectedWeaponId, 0, GameState::weaponSlots - 1);
    entry("survivalSelectedWeaponId", s.survivalSelectedWeaponId, 0, GameState::weaponSlots - 1);
    entry("selectedAllyLight", s.selectedAllyLight, -1, GameState::allySlots - 1);
    entry("selectedAllyHeavy", s.selectedAllyHeavy, -1, GameState::allySlots - 1);
    // The volumes are statics of Audio, not members of the state passed in, so reading a save
    // changes them directly.
    entry("audioMasterVolume", Audio::masterVolume, 0.0f, 1.0f);
    entry("audioBackgroundBaseVolume", Audio::backgroundBaseVolume, 0.0f, 1.0f);
    entry("audioWeaponBaseVolume", Audio::weaponBaseVolume, 0.0f, 1.0f);
    entry("audioExplosionBaseVolume", Audio::explosionBaseVolume, 0.0f, 1.0f);
    entry("audioDialogueBaseVolume", Audio::dialogueBaseVolume, 0.0f, 1.0f);
    entry("audioEnemyBaseVolume", Audio::enemyBaseVolume, 0.0f, 1.0f);
    entry("audioPowerupBaseVolume", Audio::powerupBaseVolume, 0.0f, 1.0f);
    entry("audioMenuSfxBaseVolume", Audio::menuSfxBaseVolume, 0.0f, 1.0f);
}

// The overloads pick the store call by the value's type. The ranges are ignored here: they are in
// the signature only because the shared list passes them.
struct WriteEntry {
    engine::UserDefault* store;
    void operator()(const std::string& k, bool& v) const { store->setBoolForKey(k, v); }
    void operator()(const std::string& k, int& v, int, int) const { store->setIntegerForKey(k, v); }
    void operator()(const std::string& k, float& v, float, float) const {
        store->setFloatForKey(k, v);
    }
};

// Hands each range on to the reader, which checks the stored number against it before the value is
// replaced.
struct ReadEntry {
    SaveReader* reader;
    void operator()(const std::string& k, bool& v) const { reader->read(k, v); }
    void operator()(const std::string& k, int& v, int low, int high) const {
        reader->read(k, v, low, high);
    }
    void operator()(const std::string& k, float& v, float low, float high) const {
        reader->read(k, v, low, high);
    }
};

} // namespace

// The pointer is set only after setup and loading are done, so nothing called from those two may
// call getInstance: it would still find null and start building another state.
GameState* GameState::getInstance() {
    if (instance == nullptr) {
        GameState* state = new GameState();
        state->initialSetup();
        state->load();
        instance = state;
    }
    return instance;
}

// Clearing the pointer is what makes the next getInstance build anew; pointers taken earlier are
// invalid from here on.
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
    // Covers all 19 slots, the allies' weapons included, since their ammo has no entry in the save
    // to come from.
    for (int i = 0; i < weaponSlots; ++i) {
        weaponUnlocked[i] = false;
        weaponBought[i] = false;
        weaponAmmoInClip[i] = WeaponData::weaponData[i].bulletsPerClip;
        weaponAmmoRemaining[i] = WeaponData::weaponData[i].maxReserve;
    }
    // Weapon 0 is owned from the start because the selected, run and equipped ids above all begin
    // at 0.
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
        // Runs to the array's full width rather than the zone's own wave count, so the unused
        // slots of the one-wave last zone are cleared too.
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
    gameMode = GameState::MODE_CAREER;
    cameoModeActive = false;

    Audio::resetVolumeLevels();
}

void GameState::load() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // An empty store is a game that was never saved (or whose files could not be used: the
    // store says which).
    if (store->getValues().empty()) {
        // Leaving here keeps the values already set, and the run and equipped weapons with them.
        store->reportLoad();
        return;
    }

    SaveReader reader(*store);
    // There has only ever been one format; a save whose version is lost or damaged still holds
    // the player's progress, so it is read as that format rather than dropped.
    float version = -1.0f;
    reader.read("saveFormatVersion", version, 1.0f, std::numeric_limits<float>::max());
    forEachSavedEntry(*this, ReadEntry{&reader});
    // Neither id is stored, so both are derived from the selected weapon, and only after the list
    // has restored it.
    runWeaponId = tomSelectedWeaponId;
    equippedWeaponId = tomSelectedWeaponId;
    reader.report();
}

// Leaves the zone, the wave, the weapons and the count of victims saved alone, so that count can
// build up across several calls within one run.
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

// The entries are first set in the store and then flushed together; the save event goes out only
// after the flush.
void GameState::save() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setFloatForKey("saveFormatVersion", defaultSaveFormatVersion);
    forEachSavedEntry(*this, WriteEntry{store});
    store->flush();
    GameEvents::save();
}

// Overwrites the entries instead of erasing them, so the next start finds a filled store and reads
// the fresh values back. The object is refilled in place, and pointers to it stay valid.
void GameState::deleteSave() {
    initialSetup();
    save();
}
