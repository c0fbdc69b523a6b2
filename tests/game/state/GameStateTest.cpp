/*
 * Checks that the game's progress reaches save.json and comes back unchanged, that a damaged save
 * costs no more than its damaged keys, and that the various resets clear what they should and
 * leave the rest. GameState holds the values and engine::UserDefault stands between it and the
 * file, so a test has to drop both singletons before a load really reads the disk. Writes may
 * still be under way when save() returns, so finishWrites comes before the file is read. The
 * volume levels are saved too but are static members of Audio, outside GameState, and have to be
 * reset separately. The last test plays a wave from damaged saves.
 */
#include "state/GameState.h"

#include "support/HeadlessDriver.h"

#include "engine/UserDefault.h"
#include "player/WeaponData.h"
#include "state/Audio.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Each test gets an empty save folder; `restart` drops everything in memory and loads again, as
// a new launch of the game would.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/purrzap-state-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        GameState::destroyInstance();
        engine::UserDefault::destroyInstance();
        // Set after the old instances are gone and before a test asks for new ones, so that
        // nothing loaded from an earlier folder is still in use.
        engine::UserDefault::setStoreDirectory(dir);
        Audio::resetVolumeLevels();
    }
    void TearDown() override {
        GameState::destroyInstance();
        engine::UserDefault::destroyInstance();
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not fail the test.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Pointers to the earlier GameState are dead after this call. The volume levels in Audio are
    // not touched here, so a test that wants to see them loaded must change them first.
    GameState* restart() {
        GameState::destroyInstance();
        engine::UserDefault::destroyInstance();
        return GameState::getInstance();
    }
    fs::path savePath() const { return fs::path(dir) / "save.json"; }
    // The save as it is once every save handed over has landed.
    Json readSave() const {
        engine::UserDefault::finishWrites();
        std::ifstream in(savePath());
        // Throws if the file is missing or is not valid JSON, which fails the calling test.
        return Json::parse(in);
    }
    // The temporary stream closes at the end of the statement, so the text is complete on disk
    // before the next load. Call it before getInstance or restart, since a state already in memory
    // does not read the file again.
    void writeSave(const Json& document) const { std::ofstream(savePath()) << document.dump(); }

    std::string dir;
};

// The save's keys and their JSON types, built from the save's layout rather than from the code
// that writes it.
std::map<std::string, Json::value_t> expectedKeys() {
    // Type names for the table: b for flags, i for whole numbers, f for fractions. The types
    // matter because the test compares them as well as the key names.
    const auto b = Json::value_t::boolean;
    const auto i = Json::value_t::number_integer;
    const auto f = Json::value_t::number_float;
    std::vector<std::pair<std::string, Json::value_t>> keys = {{"saveFormatVersion", f}};
    for (const char* flag :
         {"hasKilledEnemy", "hasReloaded", "hasActivatedHeavyAlly", "hasTappedPickup",
          "newHeavyAlly", "newLightAlly", "newWeapon", "showNeedCashPlaySurvival"}) {
        keys.push_back({flag, b});
    }
    keys.push_back({"money", i});
    for (int k = 0; k < 3; ++k)
        keys.push_back({"powerupHeld" + std::to_string(k), i});
    // Weapons 0 to 8 are saved, four keys each. The state has more weapon slots than that, and
    // those beyond 8 have no keys.
    for (int w = 0; w <= 8; ++w) {
        std::string weapon = "weapon" + std::to_string(w);
        keys.push_back({weapon + "Unlocked", b});
        keys.push_back({weapon + "Bought", b});
        keys.push_back({weapon + "AmmoInClip", i});
        keys.push_back({weapon + "AmmoRemaining", i});
    }
    for (int a = 0; a <= 10; ++a) {
        keys.push_back({"ally" + std::to_string(a) + "Purchased", b});
        keys.push_back({"ally" + std::to_string(a) + "Unlocked", b});
    }
    // The last zone has a single wave, so there are 5 + 5 + 5 + 5 + 1 = 21 waves with two keys
    // each, plus one key per zone: 47 keys in all.
    const int waves[5] = {5, 5, 5, 5, 1};
    for (int z = 0; z < 5; ++z) {
        std::string level = "level" + std::to_string(z);
        keys.push_back({level + "Unlocked", b});
        for (int w = 0; w < waves[z]; ++w) {
            keys.push_back({level + "Wave" + std::to_string(w) + "Unlocked", b});
            keys.push_back({level + "Wave" + std::to_string(w) + "Played", b});
        }
    }
    keys.push_back({"zone5Revealed", b});
    for (int a = 0; a < 9; ++a)
        keys.push_back({"achievement" + std::to_string(a) + "Unlocked", b});
    for (const char* number :
         {"survivalCatsKilled", "survivalPowerupsUsed", "tomSelectedWeaponId",
          "survivalSelectedWeaponId", "selectedAllyLight", "selectedAllyHeavy"}) {
        keys.push_back({number, i});
    }
    for (const char* volume :
         {"audioMasterVolume", "audioBackgroundBaseVolume", "audioWeaponBaseVolume",
          "audioExplosionBaseVolume", "audioDialogueBaseVolume", "audioEnemyBaseVolume",
          "audioPowerupBaseVolume", "audioMenuSfxBaseVolume"}) {
        keys.push_back({volume, f});
    }
    // Building the map merges repeated names, so a key listed twice by mistake would show as a
    // total below 142.
    return {keys.begin(), keys.end()};
}

// Compares saved progress, the selected weapon and the volume levels with a new game. Run values
// such as health and the current zone are not looked at, so callers that care about those check
// them separately.
void expectFreshGame(const GameState& s) {
    EXPECT_FALSE(s.hasKilledEnemy);
    EXPECT_FALSE(s.hasReloaded);
    EXPECT_FALSE(s.hasActivatedHeavyAlly);
    EXPECT_FALSE(s.hasTappedPickup);
    EXPECT_FALSE(s.newHeavyAlly);
    EXPECT_FALSE(s.newLightAlly);
    EXPECT_FALSE(s.newWeapon);
    // The one tutorial or notice flag that starts out true.
    EXPECT_TRUE(s.showNeedCashPlaySurvival);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.tomSelectedWeaponId, 0);
    EXPECT_EQ(s.survivalSelectedWeaponId, 0);
    EXPECT_EQ(s.runWeaponId, 0);
    EXPECT_EQ(s.equippedWeaponId, 0);
    for (int i = 0; i < GameState::weaponSlots; ++i) {
        SCOPED_TRACE("weapon " + std::to_string(i));
        // The first weapon is owned from the start and the others are locked, including the slots
        // that are not saved.
        EXPECT_EQ(s.weaponUnlocked[i], i == 0);
        EXPECT_EQ(s.weaponBought[i], i == 0);
        EXPECT_EQ(s.weaponAmmoInClip[i], WeaponData::weaponData[i].bulletsPerClip);
        EXPECT_EQ(s.weaponAmmoRemaining[i], WeaponData::weaponData[i].maxReserve);
    }
    for (int slot : s.powerupHeld)
        EXPECT_EQ(slot, -1);
    EXPECT_EQ(s.selectedAllyHeavy, -1);
    EXPECT_EQ(s.selectedAllyLight, -1);
    for (int a = 0; a < GameState::allySlots; ++a) {
        EXPECT_EQ(s.allyPurchased[a], a == 0) << "ally " << a;
        EXPECT_EQ(s.allyUnlocked[a], a == 0) << "ally " << a;
    }
    for (int z = 0; z < GameState::zoneCount; ++z) {
        EXPECT_EQ(s.levelUnlocked[z], z == 0) << "zone " << z;
        for (int w = 0; w < GameState::maxWavesPerZone; ++w) {
            // Runs over the full width of the array, so the places in the last zone that have no
            // wave behind them must be locked as well.
            EXPECT_EQ(s.levelWaveUnlocked[z][w], z == 0 && w == 0) << "zone " << z << " wave " << w;
            EXPECT_FALSE(s.levelWavePlayed[z][w]) << "zone " << z << " wave " << w;
        }
    }
    EXPECT_FALSE(s.zone5Revealed);
    for (bool earned : s.achievementUnlocked)
        EXPECT_FALSE(earned);
    EXPECT_EQ(s.survivalCatsKilled, 0);
    EXPECT_EQ(s.survivalPowerupsUsed, 0);
    EXPECT_FLOAT_EQ(Audio::masterVolume, 1.0f);
    EXPECT_FLOAT_EQ(Audio::backgroundBaseVolume, 0.8f);
    EXPECT_FLOAT_EQ(Audio::weaponBaseVolume, 0.8f);
    EXPECT_FLOAT_EQ(Audio::explosionBaseVolume, 0.7f);
    EXPECT_FLOAT_EQ(Audio::dialogueBaseVolume, 1.0f);
    EXPECT_FLOAT_EQ(Audio::enemyBaseVolume, 0.7f);
    EXPECT_FLOAT_EQ(Audio::powerupBaseVolume, 0.9f);
    EXPECT_FLOAT_EQ(Audio::menuSfxBaseVolume, 1.0f);
}

} // namespace

TEST_F(GameStateTest, FirstLaunchIsAFreshGameAndWritesNothingUntilSaved) {
    GameState* s = GameState::getInstance();
    // A second request must give the same object and not load again.
    EXPECT_EQ(s, GameState::getInstance());
    expectFreshGame(*s);
    EXPECT_EQ(s->playerHealth, GameState::PLAYER_MAX_HEALTH);
    EXPECT_EQ(s->bossMaxHealth, 1);
    EXPECT_TRUE(s->shootingEnabled);
    const int waves[5] = {5, 5, 5, 5, 1};
    for (int z = 0; z < 5; ++z)
        EXPECT_EQ(s->wavesInLevel[z], waves[z]);
    // Loading alone must neither create the file nor flush the store.
    EXPECT_FALSE(fs::exists(savePath()));
    EXPECT_EQ(engine::UserDefault::getInstance()->getFlushCount(), 0);

    s->save();
    // The result is checked as well as the file, so a failed write is reported here.
    EXPECT_TRUE(engine::UserDefault::finishWrites());
    EXPECT_TRUE(fs::exists(savePath()));
}

TEST_F(GameStateTest, SaveHoldsExactlyTheSavedKeysWithTheirTypes) {
    GameState::getInstance()->save();
    const Json saved = readSave();
    const std::map<std::string, Json::value_t> expected = expectedKeys();
    // Guards the hand-built table itself: 1 version, 8 flags, money, 3 powerups, 36 weapon keys,
    // 22 ally keys, 47 zone and wave keys, zone5Revealed, 9 achievements, 6 numbers and 8 volumes
    // make 142.
    ASSERT_EQ(expected.size(), 142u);
    EXPECT_EQ(saved.size(), 142u);
    for (const auto& [key, type] : expected) {
        ASSERT_TRUE(saved.contains(key)) << key;
        // The engine may write small non-negative integers as unsigned; both are integers.
        Json::value_t actual = saved[key].type();
        if (actual == Json::value_t::number_unsigned) actual = Json::value_t::number_integer;
        EXPECT_EQ(actual, type) << key;
    }
    // The loop above finds keys that are missing from the save; this one finds keys in it that
    // nobody listed.
    for (const auto& item : saved.items())
        EXPECT_TRUE(expected.count(item.key())) << item.key();

    EXPECT_TRUE(saved.contains("level4Wave0Unlocked"));
    EXPECT_TRUE(saved.contains("level4Wave0Played"));
    for (int w = 1; w < 5; ++w) {
        EXPECT_FALSE(saved.contains("level4Wave" + std::to_string(w) + "Unlocked"));
        EXPECT_FALSE(saved.contains("level4Wave" + std::to_string(w) + "Played"));
    }
    EXPECT_FALSE(saved.contains("weapon9AmmoInClip"));
    EXPECT_EQ(saved["saveFormatVersion"].get<double>(), 1.0);
}

namespace {

// Pattern 0 moves every saved flag away from its fresh value; the others mix the flags, so that
// two keys read into each other's member would show.
bool flag(bool fresh, int index, int pattern) {
    // The mixed patterns ignore the fresh value and set one flag in three. With pattern 1, index 2
    // gives 2 * 7 + 1 = 15, which divides by 3, so it is true; index 0 gives 1 and is false.
    // Pattern 2 sets indexes 1, 4, 7 and so on.
    return pattern == 0 ? !fresh : ((index * 7 + pattern) % 3) == 0;
}

// Moves every saved member away from its fresh value, each number to a value of its own.
void changeEverything(GameState& s, int pattern) {
    // Starting at 11, 1011 or 2011 keeps the counters of one pattern apart from those of the next,
    // so a value left over from the previous round would show.
    int n = 11 + pattern * 1000;
    // Counts up once per flag in a fixed order, which gives a flag the same index in each pattern.
    int f = 0;
    s.hasKilledEnemy = flag(false, f++, pattern);
    s.hasReloaded = flag(false, f++, pattern);
    s.hasActivatedHeavyAlly = flag(false, f++, pattern);
    s.hasTappedPickup = flag(false, f++, pattern);
    s.newHeavyAlly = flag(false, f++, pattern);
    s.newLightAlly = flag(false, f++, pattern);
    s.newWeapon = flag(false, f++, pattern);
    s.showNeedCashPlaySurvival = flag(true, f++, pattern);
    s.money = n++;
    // Powerup ids have to stay within -1..2, or the load would refuse them and the comparison
    // would fail for the wrong reason.
    s.powerupHeld[0] = 0;
    s.powerupHeld[1] = 2;
    s.powerupHeld[2] = pattern == 0 ? 1 : 0;
    for (int i = 0; i < GameState::weaponSlots; ++i) {
        s.weaponUnlocked[i] = flag(i == 0, f++, pattern);
        s.weaponBought[i] = flag(i == 0, f++, pattern);
        // Ammunition only as much as the catalogue allows: below full, or endless where it is.
        const WeaponData& weapon = WeaponData::weaponData[i];
        // Gives a value from 0 to full - 1. With full 10 and n at 12 it is 10 - 1 - 2 = 7. A limit
        // below 1 is not a real count and is kept as it stands, which also avoids a division by
        // zero.
        auto below = [&](int full) { return full < 1 ? full : full - 1 - (n++ % full); };
        s.weaponAmmoInClip[i] = below(weapon.bulletsPerClip);
        s.weaponAmmoRemaining[i] = below(weapon.maxReserve);
    }
    for (int a = 0; a < GameState::allySlots; ++a) {
        s.allyPurchased[a] = flag(a == 0, f++, pattern);
        s.allyUnlocked[a] = flag(a == 0, f++, pattern);
    }
    for (int z = 0; z < GameState::zoneCount; ++z) {
        s.levelUnlocked[z] = flag(z == 0, f++, pattern);
        for (int w = 0; w < GameState::maxWavesPerZone; ++w) {
            s.levelWaveUnlocked[z][w] = flag(z == 0 && w == 0, f++, pattern);
            s.levelWavePlayed[z][w] = flag(false, f++, pattern);
        }
    }
    s.zone5Revealed = flag(false, f++, pattern);
    for (bool& earned : s.achievementUnlocked)
        earned = flag(false, f++, pattern);
    s.survivalCatsKilled = n++;
    s.survivalPowerupsUsed = n++;
    // These ids stay inside their tables for the three patterns: 6, 5, 4 here, then 3 to 5, 7 to 9
    // and 2 to 4. Within one pattern the two weapons differ and so do the two allies, so a swapped
    // pair of keys would show.
    s.tomSelectedWeaponId = 6 - pattern;
    s.survivalSelectedWeaponId = 3 + pattern;
    s.selectedAllyLight = 7 + pattern;
    s.selectedAllyHeavy = 2 + pattern;
    // The eight levels run from 0.31 to 0.38 for pattern 0, 0.41 to 0.48 for pattern 1 and 0.51 to
    // 0.58 for pattern 2. They stay between silent and full and away from the defaults.
    float v = 0.31f + 0.1f * static_cast<float>(pattern);
    for (float* level :
         {&Audio::masterVolume, &Audio::backgroundBaseVolume, &Audio::weaponBaseVolume,
          &Audio::explosionBaseVolume, &Audio::dialogueBaseVolume, &Audio::enemyBaseVolume,
          &Audio::powerupBaseVolume, &Audio::menuSfxBaseVolume}) {
        *level = v;
        v += 0.01f;
    }
    // Run values, which are not saved.
    s.currentZone = 3;
    // Set so that the test can see these return to their starting values after the restart.
    s.survivalCiviliansSaved = 9;
    s.playerHealth = 12;
}

} // namespace

TEST_F(GameStateTest, EverySavedMemberSurvivesARestart) {
    for (int pattern = 0; pattern < 3; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        // From the second round on this loads the save of the previous pattern, so a round also
        // shows that old values are overwritten.
        GameState* s = restart();
        changeEverything(*s, pattern);
        // A full copy, because the restart below destroys the object that s points to.
        const GameState before = *s;
        const float volumes[8] = {Audio::masterVolume,       Audio::backgroundBaseVolume,
                                  Audio::weaponBaseVolume,   Audio::explosionBaseVolume,
                                  Audio::dialogueBaseVolume, Audio::enemyBaseVolume,
                                  Audio::powerupBaseVolume,  Audio::menuSfxBaseVolume};
        s->save();

        // The levels would otherwise still hold the changed values in memory, and the test would
        // pass even if the file were not read for them.
        Audio::resetVolumeLevels();
        GameState* after = restart();
        EXPECT_EQ(after->hasKilledEnemy, before.hasKilledEnemy);
        EXPECT_EQ(after->hasReloaded, before.hasReloaded);
        EXPECT_EQ(after->hasActivatedHeavyAlly, before.hasActivatedHeavyAlly);
        EXPECT_EQ(after->hasTappedPickup, before.hasTappedPickup);
        EXPECT_EQ(after->newHeavyAlly, before.newHeavyAlly);
        EXPECT_EQ(after->newLightAlly, before.newLightAlly);
        EXPECT_EQ(after->newWeapon, before.newWeapon);
        EXPECT_EQ(after->showNeedCashPlaySurvival, before.showNeedCashPlaySurvival);
        EXPECT_EQ(after->money, before.money);
        for (int k = 0; k < GameState::powerupSlots; ++k) {
            EXPECT_EQ(after->powerupHeld[k], before.powerupHeld[k]) << "slot " << k;
        }
        for (int i = 0; i < GameState::weaponSlots; ++i) {
            SCOPED_TRACE("weapon " + std::to_string(i));
            if (i <= 8) {
                EXPECT_EQ(after->weaponUnlocked[i], before.weaponUnlocked[i]);
                EXPECT_EQ(after->weaponBought[i], before.weaponBought[i]);
                EXPECT_EQ(after->weaponAmmoInClip[i], before.weaponAmmoInClip[i]);
                EXPECT_EQ(after->weaponAmmoRemaining[i], before.weaponAmmoRemaining[i]);
            } else {
                // Ally weapons start from the catalogue on every launch.
                EXPECT_FALSE(after->weaponUnlocked[i]);
                EXPECT_FALSE(after->weaponBought[i]);
                EXPECT_EQ(after->weaponAmmoInClip[i], WeaponData::weaponData[i].bulletsPerClip);
                EXPECT_EQ(after->weaponAmmoRemaining[i], WeaponData::weaponData[i].maxReserve);
            }
        }
        for (int a = 0; a < GameState::allySlots; ++a) {
            EXPECT_EQ(after->allyPurchased[a], before.allyPurchased[a]) << "ally " << a;
            EXPECT_EQ(after->allyUnlocked[a], before.allyUnlocked[a]) << "ally " << a;
        }
        for (int z = 0; z < GameState::zoneCount; ++z) {
            EXPECT_EQ(after->levelUnlocked[z], before.levelUnlocked[z]) << "zone " << z;
            for (int w = 0; w < GameState::maxWavesPerZone; ++w) {
                // Waves that do not exist are not saved and come back fresh.
                const bool exists = w < before.wavesInLevel[z];
                // The last zone has one wave, so its places 1 to 4 must come back false even where
                // the pattern set them to true.
                EXPECT_EQ(after->levelWaveUnlocked[z][w], exists && before.levelWaveUnlocked[z][w])
                    << "zone " << z << " wave " << w;
                EXPECT_EQ(after->levelWavePlayed[z][w], exists && before.levelWavePlayed[z][w])
                    << "zone " << z << " wave " << w;
            }
        }
        EXPECT_EQ(after->zone5Revealed, before.zone5Revealed);
        for (int a = 0; a < GameState::achievementCount; ++a) {
            EXPECT_EQ(after->achievementUnlocked[a], before.achievementUnlocked[a])
                << "achievement " << a;
        }
        EXPECT_EQ(after->survivalCatsKilled, before.survivalCatsKilled);
        EXPECT_EQ(after->survivalPowerupsUsed, before.survivalPowerupsUsed);
        EXPECT_EQ(after->tomSelectedWeaponId, before.tomSelectedWeaponId);
        EXPECT_EQ(after->survivalSelectedWeaponId, before.survivalSelectedWeaponId);
        EXPECT_EQ(after->selectedAllyLight, before.selectedAllyLight);
        EXPECT_EQ(after->selectedAllyHeavy, before.selectedAllyHeavy);
        // The weapon in hand is not saved by itself; a load takes it from Tom's selected weapon.
        EXPECT_EQ(after->runWeaponId, before.tomSelectedWeaponId);
        EXPECT_EQ(after->equippedWeaponId, before.tomSelectedWeaponId);
        const float loaded[8] = {Audio::masterVolume,       Audio::backgroundBaseVolume,
                                 Audio::weaponBaseVolume,   Audio::explosionBaseVolume,
                                 Audio::dialogueBaseVolume, Audio::enemyBaseVolume,
                                 Audio::powerupBaseVolume,  Audio::menuSfxBaseVolume};
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(loaded[i], volumes[i]) << "volume " << i;
        EXPECT_EQ(after->currentZone, 0);
        EXPECT_EQ(after->survivalCiviliansSaved, 0);
        EXPECT_EQ(after->playerHealth, GameState::PLAYER_MAX_HEALTH);
    }
}

// The path a line names after "(listed in ", and the file's lines.
std::vector<std::string> listedIn(const std::string& line) {
    const std::string marker = "(listed in ";
    std::size_t at = line.find(marker);
    // A line without the marker gives an empty list, which the caller's count then reports.
    if (at == std::string::npos) return {};
    at += marker.size();
    // The path ends at the first closing bracket after the marker.
    fs::path listing = line.substr(at, line.find(')', at) - at);
    std::ifstream in(listing);
    std::vector<std::string> lines;
    for (std::string entry; std::getline(in, entry);)
        lines.push_back(entry);
    // Removed once read so that runs leave no listings behind. A second call with the same line
    // finds no file and returns an empty list.
    fs::remove(listing);
    return lines;
}

TEST_F(GameStateTest, AVersionAloneLoadsAFreshGameAndNamesTheMissingKeys) {
    writeSave({{"saveFormatVersion", 1.0}});
    // Capturing has to begin before the first getInstance, because that call loads the save and
    // prints the message.
    testing::internal::CaptureStderr();
    GameState* s = GameState::getInstance();
    const std::string said = testing::internal::GetCapturedStderr();
    expectFreshGame(*s);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The version is present, so 142 - 1 = 141 keys are missing.
    EXPECT_NE(said.find("141 keys (listed in "), std::string::npos) << said;
    EXPECT_NE(said.find("which are missing"), std::string::npos) << said;
    // Every key is named, in the file the line names.
    std::vector<std::string> listed = listedIn(said);
    EXPECT_EQ(listed.size(), 141u);
    for (const auto& [key, type] : expectedKeys()) {
        if (key == "saveFormatVersion") continue;
        EXPECT_NE(std::find(listed.begin(), listed.end(), "\"" + key + "\""), listed.end()) << key;
    }
}

// Values the store cannot take (a string) and values the game cannot (out of range) are named
// in the same one line.
TEST_F(GameStateTest, KeysOfTheWrongTypeAndOutOfRangeAreNamedInOneLine) {
    // Starting from a complete save means that no missing keys are reported beside the three
    // damaged ones.
    GameState::getInstance()->save();
    Json document = readSave();
    document["money"] = "lots";
    document["survivalCatsKilled"] = -3;
    document["audioMasterVolume"] = 7.5;
    writeSave(document);
    testing::internal::CaptureStderr();
    restart();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    for (const char* key : {"\"money\"", "\"survivalCatsKilled\"", "\"audioMasterVolume\""})
        EXPECT_NE(said.find(key), std::string::npos) << key << ": " << said;
}

// Each damaged save loads what it can: the damaged key keeps the fresh game's value and is named
// on stderr, every other key loads.
TEST_F(GameStateTest, DamagedKeysKeepTheFreshGamesValueAndAreNamed) {
    // One kind of damage, the key that should be reported for it, and a check of what was loaded.
    struct Case {
        const char* name;
        const char* entries; // JSON members added to a save holding money 55 and the version
        const char* named;   // the key the one line names; "" for none
        std::function<void(const GameState&)> check;
    };
    // Builds a check for one amount. The amount is captured by value because the returned function
    // runs long after this call has ended.
    auto moneyIs = [](int money) {
        return [money](const GameState& s) { EXPECT_EQ(s.money, money); };
    };
    // A bad version is reported but the rest still loads, and a later version passes without a
    // word. Whole floats are taken as integers and 0 or 1 as flags, while 2 for a flag or 2.5 for
    // a clip is refused. 3e38 fits a double but not an int; 1e400 does not even fit a double.
    const Case cases[] = {
        {"no version", R"("saveFormatVersion": null)", "saveFormatVersion", moneyIs(55)},
        {"version true", R"("saveFormatVersion": true)", "saveFormatVersion", moneyIs(55)},
        {"version -1", R"("saveFormatVersion": -1.0)", "saveFormatVersion", moneyIs(55)},
        {"version a string", R"("saveFormatVersion": "1.0")", "saveFormatVersion", moneyIs(55)},
        {"later version", R"("saveFormatVersion": 2.0)", "", moneyIs(55)},
        {"money true", R"("money": true)", "money", moneyIs(0)},
        {"money too big for an int", R"("money": 3e38)", "money", moneyIs(0)},
        {"money beyond a double", "", "money", moneyIs(0)},
        {"negative money", R"("money": -50)", "money", moneyIs(0)},
        {"money as a whole float", R"("money": 80.0)", "", moneyIs(80)},
        {"flag written as 1", R"("hasKilledEnemy": 1, "weapon1Bought": 1, "newWeapon": 0)", "",
         [](const GameState& s) {
             EXPECT_TRUE(s.hasKilledEnemy);
             EXPECT_TRUE(s.weaponBought[1]);
             EXPECT_FALSE(s.newWeapon);
         }},
        {"flag written as 2", R"("showNeedCashPlaySurvival": 2)", "showNeedCashPlaySurvival",
         [](const GameState& s) { EXPECT_TRUE(s.showNeedCashPlaySurvival); }},
        {"volume not a number", R"("audioMasterVolume": "loud", "audioWeaponBaseVolume": 0.25)",
         "audioMasterVolume",
         [](const GameState&) {
             EXPECT_EQ(Audio::masterVolume, 1.0f);
             // The neighbouring level comes from the same save and must load although the master
             // level was refused.
             EXPECT_EQ(Audio::weaponBaseVolume, 0.25f);
         }},
        {"volume past full", R"("audioDialogueBaseVolume": 7.0)", "audioDialogueBaseVolume",
         [](const GameState&) { EXPECT_EQ(Audio::dialogueBaseVolume, 1.0f); }},
        {"negative clip", R"("weapon0AmmoInClip": -100)", "weapon0AmmoInClip",
         [](const GameState& s) {
             EXPECT_EQ(s.weaponAmmoInClip[0], WeaponData::weaponData[0].bulletsPerClip);
         }},
        {"clip past the catalogue", R"("weapon3AmmoInClip": 5000, "weapon3AmmoRemaining": 12)",
         "weapon3AmmoInClip",
         [](const GameState& s) {
             // 5000 is more than the clip holds, so the clip falls back to a full one. The reserve
             // of the same weapon is sound and keeps its 12.
             EXPECT_EQ(s.weaponAmmoInClip[3], WeaponData::weaponData[3].bulletsPerClip);
             EXPECT_EQ(s.weaponAmmoRemaining[3], 12);
         }},
        {"half a bullet", R"("weapon0AmmoInClip": 2.5)", "weapon0AmmoInClip",
         [](const GameState& s) {
             EXPECT_EQ(s.weaponAmmoInClip[0], WeaponData::weaponData[0].bulletsPerClip);
         }},
        {"negative counter", R"("survivalCatsKilled": -3)", "survivalCatsKilled",
         [](const GameState& s) { EXPECT_EQ(s.survivalCatsKilled, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every key of a real save, so only the damaged one is named.
        GameState* fresh = restart();
        // After the first row the restart loads what the previous row left on disk, so money is
        // put back to 55 here. Saving again then writes a complete, undamaged set of keys to work
        // on.
        fresh->money = 55;
        fresh->save();
        Json document = readSave();
        Json changes = Json::parse(std::string("{") + c.entries + "}");
        for (auto& [k, v] : changes.items()) {
            // A null in the row stands for a key to take out, not for a null to store.
            if (v.is_null())
                document.erase(k);
            else
                document[k] = v;
        }
        std::string text = document.dump();
        // No JSON library writes a number past a double; the game must still read one.
        if (std::string(c.name) == "money beyond a double") {
            // The searched text is 10 characters long, which is the length replaced. It matches
            // because dump() writes no spaces and money was set to 55 above.
            text.replace(text.find("\"money\":55"), 10, "\"money\":1e400");
        }
        // Written after readSave has waited for the last save, so no write still under way can
        // replace the damaged text.
        std::ofstream(savePath()) << text;

        testing::internal::CaptureStderr();
        GameState* s = restart();
        const std::string said = testing::internal::GetCapturedStderr();
        c.check(*s);
        // Whatever was damaged, the first weapon must still be owned.
        EXPECT_TRUE(s->weaponBought[0]);
        if (*c.named == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(std::string("\"") + c.named + "\""), std::string::npos) << said;
        }
    }
}

// A save written by an earlier build of the game (two waves of the career won by the bot) loads
// to the state it was written from: saving it again gives the same bytes.
TEST_F(GameStateTest, ASaveOfAnEarlierBuildLoadsToTheSameState) {
    const fs::path kept =
        fs::path(PURRZAP_SOURCE_DIR) / "tests/game/state/saves/two-waves-won.json";
    // Copied into the test's own folder before the first load, so the save below overwrites the
    // copy and leaves the kept file as it is.
    fs::copy_file(kept, savePath());
    testing::internal::CaptureStderr();
    GameState* s = GameState::getInstance();
    // Silence means that no key was missing, of the wrong type or out of range.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(s->money, 610);
    EXPECT_TRUE(s->levelWavePlayed[0][1]);
    EXPECT_TRUE(s->levelWaveUnlocked[0][2]);
    EXPECT_FALSE(s->levelWaveUnlocked[0][3]);
    EXPECT_TRUE(s->weaponUnlocked[1]);
    EXPECT_TRUE(s->newWeapon);
    // This -1 has to load as it is. It must not be refused as a negative count, as -100 is for
    // weapon 0.
    EXPECT_EQ(s->weaponAmmoInClip[6], -1);

    // Both files are read in binary, so that line endings are not translated before the
    // comparison.
    std::ifstream original(kept, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(original)), {});
    s->save();
    engine::UserDefault::finishWrites();
    std::ifstream again(savePath(), std::ios::binary);
    // Equal bytes also mean the same key order and the same way of writing numbers, which
    // comparing parsed values would not show.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
}

TEST_F(GameStateTest, DeleteSaveWritesAFreshGameAtOnce) {
    GameState* s = GameState::getInstance();
    s->money = 900;
    s->newWeapon = s->newHeavyAlly = true;
    s->levelUnlocked[2] = true;
    s->selectedAllyHeavy = 3;
    Audio::setMasterVolume(0.2f);
    Audio::dialogueBaseVolume = 0.1f;
    // Puts the changed progress on disk first, so that the deletion has something to replace there
    // and not just in memory.
    s->save();

    s->deleteSave();
    expectFreshGame(*s);
    // The test has not called save() since the deletion, so these values can be there only if
    // deleteSave wrote them itself.
    const Json saved = readSave();
    EXPECT_EQ(saved["saveFormatVersion"].get<double>(), 1.0);
    EXPECT_EQ(saved["money"].get<int>(), 0);
    EXPECT_FALSE(saved["newWeapon"].get<bool>());
    EXPECT_EQ(saved["selectedAllyHeavy"].get<int>(), -1);
    const std::pair<const char*, float> volumes[] = {
        {"audioMasterVolume", 1.0f},       {"audioBackgroundBaseVolume", 0.8f},
        {"audioWeaponBaseVolume", 0.8f},   {"audioExplosionBaseVolume", 0.7f},
        {"audioDialogueBaseVolume", 1.0f}, {"audioEnemyBaseVolume", 0.7f},
        {"audioPowerupBaseVolume", 0.9f},  {"audioMenuSfxBaseVolume", 1.0f},
    };
    for (const auto& [name, value] : volumes) {
        EXPECT_FLOAT_EQ(saved[name].get<float>(), value) << name;
    }

    // Changed in memory after the deletion and not saved. The restart has to bring back 1.0 from
    // the file.
    Audio::masterVolume = 0.4f;
    expectFreshGame(*restart());
}

TEST_F(GameStateTest, ResetReadiesTheRunAndKeepsProgress) {
    GameState* s = GameState::getInstance();
    // The values set here differ from the ones reset() should produce, so a field it forgets would
    // show. Progress, weapon choice, position and mode are changed too, to prove that they are
    // left alone.
    s->scrollSpeed = 1.0f;
    s->playerWalkSpeed = 1.0f;
    s->bossActive = s->waveInProgress = s->paused = s->powerupPlaying = true;
    s->bossHealth = 500;
    s->bossMaxHealth = 800;
    s->playerHealth = 3;
    s->powerupButtonsEnabled = s->shootingEnabled = s->reloadEnabled = false;
    s->money = 77;
    s->currentZone = 2;
    s->currentWave = 4;
    s->runWeaponId = 3;
    s->equippedWeaponId = 3;
    s->tomSelectedWeaponId = 3;
    s->weaponBought[3] = true;
    s->gameMode = 1;

    s->reset();
    EXPECT_EQ(s->scrollSpeed, 0.0f);
    EXPECT_EQ(s->playerWalkSpeed, 0.0f);
    EXPECT_FALSE(s->bossActive);
    EXPECT_FALSE(s->waveInProgress);
    EXPECT_FALSE(s->paused);
    EXPECT_FALSE(s->powerupPlaying);
    EXPECT_EQ(s->bossHealth, 0);
    // Back to 1 and not 0, the same value as at first launch.
    EXPECT_EQ(s->bossMaxHealth, 1);
    EXPECT_EQ(s->playerHealth, 100);
    EXPECT_TRUE(s->powerupButtonsEnabled);
    EXPECT_TRUE(s->shootingEnabled);
    EXPECT_TRUE(s->reloadEnabled);
    // From here on come the values that must outlast a reset: money, place in the career, weapons
    // and game mode.
    EXPECT_EQ(s->money, 77);
    EXPECT_EQ(s->currentZone, 2);
    EXPECT_EQ(s->currentWave, 4);
    EXPECT_EQ(s->runWeaponId, 3);
    EXPECT_EQ(s->equippedWeaponId, 3);
    EXPECT_EQ(s->tomSelectedWeaponId, 3);
    EXPECT_TRUE(s->weaponBought[3]);
    EXPECT_EQ(s->gameMode, 1);
}

TEST_F(GameStateTest, InitialSetupKeepsTheLastTouch) {
    GameState* s = GameState::getInstance();
    // Money shows that the setup really ran, while the touch position is the part that it must
    // leave untouched.
    s->lastTouchX = 12.5f;
    s->lastTouchY = 99.0f;
    s->money = 40;
    s->initialSetup();
    EXPECT_EQ(s->money, 0);
    EXPECT_EQ(s->lastTouchX, 12.5f);
    EXPECT_EQ(s->lastTouchY, 99.0f);
}

TEST_F(GameStateTest, ADamagedSaveFileStartsAFreshGame) {
    // The text stops before the closing brace, so it is not JSON at all. Unlike a single damaged
    // key this costs the whole file: money must be 0, not the 4 that can be read from it.
    std::ofstream(savePath()) << "{\"saveFormatVersion\": 1.0, \"money\": 4";
    expectFreshGame(*GameState::getInstance());
}

TEST_F(GameStateTest, IdsPastTheEndOfTheirTablesFallBackAndTheRestLoads) {
    // Several ids sit just past an edge: ally 11 where 10 is the last, ally -2 where -1 means
    // none, powerup 3 where 2 is the last. Powerup 2, money and the bought weapon are valid and
    // must load beside them.
    Json document = {{"saveFormatVersion", 1.0},  {"money", 300},
                     {"tomSelectedWeaponId", 99}, {"survivalSelectedWeaponId", -4},
                     {"selectedAllyHeavy", 11},   {"selectedAllyLight", -2},
                     {"powerupHeld0", 3},         {"powerupHeld1", 2},
                     {"powerupHeld2", -9},        {"weapon2Bought", true}};
    writeSave(document);
    testing::internal::CaptureStderr();
    GameState* s = GameState::getInstance();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s->money, 300);
    EXPECT_TRUE(s->weaponBought[2]);
    EXPECT_EQ(s->tomSelectedWeaponId, 0);
    // The weapon in hand follows the selection after its fallback, so 99 does not reach it either.
    EXPECT_EQ(s->runWeaponId, 0);
    EXPECT_EQ(s->equippedWeaponId, 0);
    EXPECT_EQ(s->survivalSelectedWeaponId, 0);
    EXPECT_EQ(s->selectedAllyHeavy, -1);
    EXPECT_EQ(s->selectedAllyLight, -1);
    // A refused powerup slot becomes empty, while the valid slot between the two keeps its place.
    EXPECT_EQ(s->powerupHeld[0], -1);
    EXPECT_EQ(s->powerupHeld[1], 2);
    EXPECT_EQ(s->powerupHeld[2], -1);
    // The message gives the refused value and the allowed range, so a damaged save can be
    // understood from the output alone.
    EXPECT_NE(said.find("\"tomSelectedWeaponId\" (99 is outside 0..18)"), std::string::npos)
        << said;
    EXPECT_NE(said.find("\"powerupHeld2\" (-9 is outside -1..2)"), std::string::npos) << said;
}

// The saves that used to leave Tom with a clip that never fires, played.
TEST(DamagedSavePlayTest, TomFiresWhateverThePistolsClipKeysSaid) {
    // The first save leaves the clip key out and the second holds a negative count. Both should
    // end with a loaded pistol.
    for (const char* save : {R"({"saveFormatVersion": 1.0})",
                             R"({"saveFormatVersion": 1.0, "weapon0AmmoInClip": -100})"}) {
        SCOPED_TRACE(save);
        HeadlessDriver driver;
        // Goes into the driver's own save folder before the screen starts, so that the wave is
        // played from this save.
        std::ofstream(fs::path(driver.saveDir()) / "save.json") << save;
        // Holds back the report about missing and refused keys, which is expected here and is
        // thrown away below.
        testing::internal::CaptureStderr();
        ASSERT_TRUE(driver.startScreen("wave:1-1"));
        testing::internal::GetCapturedStderr();
        driver.stepSeconds(4);
        // Read after four seconds of play and before the tap. It must be above zero, or a drop
        // after the shot would prove nothing.
        const int before = GameState::getInstance()->weaponAmmoInClip[0];
        EXPECT_GT(before, 0);
        driver.tap(250, 90);
        // Gives the shot 30 frames to happen before the clip is compared with its earlier count.
        driver.step(30);
        EXPECT_LT(GameState::getInstance()->weaponAmmoInClip[0], before);
    }
}
