// The bot shops between waves as a player would: the binary plays from the mid-wave screen with a
// prepared save, and the trace and the save show where it went and what it bought.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Trip {
    std::vector<std::string> scenes;
    nlohmann::json save;
};

Trip playFromMidWave(const std::string& name, const nlohmann::json& save, int frames = 400) {
    // Of this process alone: other checkouts run the same tests at the same time.
    fs::path dir =
        fs::temp_directory_path() / ("purrzap-shop-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "save.json") << save.dump();
    GameProcess::Outcome outcome = GameProcess::run(
        "--headless --start midwave --autoplay --seed 1 --frames " + std::to_string(frames) +
        " --save-dir " + dir.string() + " --trace " + (dir / "trace.jsonl").string());
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
    Trip trip;
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
        nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (event.value("event", "") == "scene") trip.scenes.push_back(event.value("screen", ""));
    }
    std::ifstream saved(dir / "save.json");
    trip.save = nlohmann::json::parse(saved, nullptr, false);
    fs::remove_all(dir);
    return trip;
}

const std::vector<std::string> toTheShackAndOn = {"MidWaveScene", "WeaponMenu", "MidWaveScene",
                                                  "Zone1Wave2Scene"};
const std::vector<std::string> straightOn = {"MidWaveScene", "Zone1Wave2Scene"};
const std::vector<std::string> toTheStoreAndOn = {"MidWaveScene", "AllyStore", "MidWaveScene",
                                                  "Zone1Wave2Scene"};

TEST(ShopPilotTest, WithMoneyForADearerGunTheBotBuysItChoosesItAndGoesOn) {
    Trip trip = playFromMidWave("gun", {{"saveFormatVersion", 1.0},
                                        {"money", 600},
                                        {"weapon1Unlocked", true},
                                        {"currentWave", 1},
                                        {"level0Wave1Unlocked", true}});
    EXPECT_EQ(trip.scenes, toTheShackAndOn);
    EXPECT_EQ(trip.save.value("money", -1), 100);
    EXPECT_EQ(trip.save.value("weapon1Bought", false), true);
    EXPECT_EQ(trip.save.value("tomSelectedWeaponId", -1), 1);
}

// Four boxes of 75 fill the Uzi's 300 from 10, the last one only in part.
TEST(ShopPilotTest, ALowReserveIsFilledAsFarAsTheMoneyGoesAndNothingElseIsBought) {
    Trip trip = playFromMidWave("ammo", {{"saveFormatVersion", 1.0},
                                         {"money", 250},
                                         {"weapon1Unlocked", true},
                                         {"weapon1Bought", true},
                                         {"weapon1AmmoRemaining", 10},
                                         {"tomSelectedWeaponId", 1},
                                         {"currentWave", 1},
                                         {"level0Wave1Unlocked", true}});
    EXPECT_EQ(trip.scenes, toTheShackAndOn);
    EXPECT_EQ(trip.save.value("weapon1AmmoRemaining", 0), 300);
    EXPECT_EQ(trip.save.value("money", -1), 50);
}

TEST(ShopPilotTest, WithNothingToBuyTheBotGoesStraightOn) {
    Trip trip = playFromMidWave("none", {{"saveFormatVersion", 1.0},
                                         {"money", 50},
                                         {"currentWave", 1},
                                         {"level0Wave1Unlocked", true}});
    EXPECT_EQ(trip.scenes, straightOn);
}

TEST(ShopPilotTest, AGunRunDryWithNoMoneyForAmmunitionIsPutBackForThePistol) {
    Trip trip = playFromMidWave("dry", {{"saveFormatVersion", 1.0},
                                        {"money", 20},
                                        {"weapon1Unlocked", true},
                                        {"weapon1Bought", true},
                                        {"weapon1AmmoInClip", 0},
                                        {"weapon1AmmoRemaining", 0},
                                        {"tomSelectedWeaponId", 1},
                                        {"currentWave", 1},
                                        {"level0Wave1Unlocked", true}});
    EXPECT_EQ(trip.scenes, toTheShackAndOn);
    EXPECT_EQ(trip.save.value("tomSelectedWeaponId", -1), 0);
    EXPECT_EQ(trip.save.value("money", -1), 20);
}

// The Laser Rifle hangs beyond the right edge of the rack while the Assault Rifle is chosen.
TEST(ShopPilotTest, AGunOutOfSightIsDraggedIntoViewOnTheRackAndBought) {
    Trip trip = playFromMidWave("rack", {{"saveFormatVersion", 1.0},
                                         {"money", 8000},
                                         {"weapon3Unlocked", true},
                                         {"weapon3Bought", true},
                                         {"weapon6Unlocked", true},
                                         {"tomSelectedWeaponId", 3},
                                         {"currentWave", 1},
                                         {"level0Wave1Unlocked", true}});
    EXPECT_EQ(trip.scenes, toTheShackAndOn);
    EXPECT_EQ(trip.save.value("tomSelectedWeaponId", -1), 6);
    EXPECT_EQ(trip.save.value("money", -1), 1000);
}

// The store: the dearest ally the bot owns or can pay for, paged to and hired.
TEST(ShopPilotTest, TheBotHiresTheBestLightAllyItCanPayFor) {
    struct Case {
        const char* name;
        nlohmann::json progress;
        std::vector<std::string> scenes;
        int lightAlly;
        int money;
    };
    const Case cases[] = {
        {"jen", {{"money", 400}, {"ally6Unlocked", true}}, toTheStoreAndOn, 6, 100},
        // Nicholas is two pages after Jen, and with 800 the better of the two.
        {"nicholas",
         {{"money", 800}, {"ally6Unlocked", true}, {"ally1Unlocked", true}},
         toTheStoreAndOn,
         1,
         100},
        // Bhavani, dearer, takes Jen's place; she was paid for already.
        {"bhavani",
         {{"money", 100},
          {"ally6Unlocked", true},
          {"ally6Purchased", true},
          {"ally8Unlocked", true},
          {"ally8Purchased", true},
          {"selectedAllyLight", 6}},
         toTheStoreAndOn,
         8,
         100},
        // Jen is cheaper than Bhavani: no trip.
        {"cheaper",
         {{"money", 800},
          {"ally6Unlocked", true},
          {"ally8Unlocked", true},
          {"ally8Purchased", true},
          {"selectedAllyLight", 8}},
         straightOn,
         8,
         800},
        // A gun comes first; what is left does not pay for Jen.
        {"gunFirst",
         {{"money", 700}, {"ally6Unlocked", true}, {"weapon1Unlocked", true}},
         toTheShackAndOn,
         -1,
         200},
    };
    for (const Case& c : cases) {
        nlohmann::json save = {
            {"saveFormatVersion", 1.0}, {"currentWave", 1}, {"level0Wave1Unlocked", true}};
        save.update(c.progress);
        Trip trip = playFromMidWave(c.name, save, 700);
        EXPECT_EQ(trip.scenes, c.scenes) << c.name;
        EXPECT_EQ(trip.save.value("selectedAllyLight", -1), c.lightAlly) << c.name;
        EXPECT_EQ(trip.save.value("money", -1), c.money) << c.name;
    }
}

} // namespace
