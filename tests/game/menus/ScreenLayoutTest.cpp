// Every menu screen, at the three shapes of screen the game lays out for and with saves from the
// start, the middle and the end of a career: nothing a player presses lies on top of another
// button, nothing is cut off by the edge of the screen, and no words run under a button.
#include "MenuTestHelpers.h"

#include "harness/ScreenLayout.h"
#include "menus/AllyStore.h"
#include "menus/OptionsScene.h"
#include "menus/Pages.h"

#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace {

struct Save {
    const char* name;
    std::function<void(GameState&)> apply;
};

void midCareer(GameState& s) {
    s.hasKilledEnemy = s.hasReloaded = true;
    s.newWeapon = s.newLightAlly = true;
    s.showNeedCashPlaySurvival = false;
    s.money = 2450;
    s.currentZone = 1;
    s.currentWave = 2;
    s.levelUnlocked[0] = s.levelUnlocked[1] = true;
    for (int w = 0; w < 5; ++w)
        s.levelWaveUnlocked[0][w] = s.levelWavePlayed[0][w] = true;
    for (int w = 0; w < 3; ++w)
        s.levelWaveUnlocked[1][w] = true;
    s.levelWavePlayed[1][0] = s.levelWavePlayed[1][1] = true;
    for (int id : {1, 2, 3})
        s.weaponUnlocked[id] = true;
    s.weaponBought[1] = true;
    s.tomSelectedWeaponId = 1;
    s.weaponAmmoRemaining[1] = 60;
    for (int id : {6, 3, 8})
        s.allyUnlocked[id] = true;
    s.allyPurchased[6] = s.allyPurchased[3] = true;
    s.selectedAllyLight = 6;
    s.selectedAllyHeavy = 3;
    s.achievementUnlocked[0] = s.achievementUnlocked[3] = true;
    s.survivalCatsKilled = 320;
}

void finished(GameState& s) {
    s.hasKilledEnemy = s.hasReloaded = s.hasActivatedHeavyAlly = s.hasTappedPickup = true;
    s.showNeedCashPlaySurvival = false;
    s.money = 987650;
    s.currentZone = 4;
    s.currentWave = 0;
    for (int z = 0; z < GameState::zoneCount; ++z) {
        s.levelUnlocked[z] = true;
        for (int w = 0; w < s.wavesInLevel[z]; ++w)
            s.levelWaveUnlocked[z][w] = s.levelWavePlayed[z][w] = true;
    }
    s.zone5Revealed = true;
    for (int id = 0; id < GameState::savedWeaponSlots; ++id)
        s.weaponUnlocked[id] = s.weaponBought[id] = true;
    s.tomSelectedWeaponId = 6;
    s.survivalSelectedWeaponId = 8;
    for (int id = 0; id < GameState::allySlots; ++id)
        s.allyUnlocked[id] = s.allyPurchased[id] = true;
    s.selectedAllyLight = 10;
    s.selectedAllyHeavy = 5;
    for (bool& earned : s.achievementUnlocked)
        earned = true;
    s.survivalCatsKilled = 4000;
    s.survivalPowerupsUsed = 200;
}

const Save saves[] = {
    {"fresh", [](GameState&) {}},
    {"mid-career", midCareer},
    {"finished", finished},
};

struct Shape {
    const char* name;
    engine::Size frame;
};

// 16:9, 4:3 (the tallest layout, 220 points) and a screen wider than 16:9 (pillarboxed).
const Shape shapes[] = {
    {"16:9", {1920, 1080}},
    {"4:3", {1024, 768}},
    {"widest", {2400, 1080}},
};

struct Screen {
    const char* name;
    const char* start;
    // What the player does once the screen has settled, before it is looked at.
    std::function<void(HeadlessDriver&)> then;
};

const Screen screens[] = {
    {"title", "title", nullptr},
    {"career hub", "hub", nullptr},
    {"map", "map", nullptr},
    {"wave select", "waves", nullptr},
    {"mid-wave", "midwave", nullptr},
    {"gun shack", "shack", nullptr},
    {"gun shack in survival", "survival-menu",
     [](HeadlessDriver& d) {
         for (const Button* b : d.findAll<Button>())
             if (b->getName() == "gunButton" && b->getState() == Button::STATE_UP) tapButton(d, b);
     }},
    {"ally store, light tab", "allies", nullptr},
    {"ally store, heavy tab", "allies",
     [](HeadlessDriver& d) {
         if (AllyStore* store = runningScreen<AllyStore>(d)) tapButton(d, store->getToggleButton());
     }},
    {"survival menu", "survival-menu", nullptr},
    {"survival menu, an achievement's box up", "survival-menu",
     [](HeadlessDriver& d) {
         for (const Button* b : d.findAll<Button>())
             if (b->getName() == "achievementsItemButton" && b->getState() == Button::STATE_UP) {
                 tapButton(d, b);
                 return;
             }
     }},
    {"options", "options", nullptr},
    {"options, wipe question", "options",
     [](HeadlessDriver& d) {
         if (OptionsScene* options = runningScreen<OptionsScene>(d))
             tapButton(d, options->getWipeButton());
     }},
    {"credits", "credits", nullptr},
};

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    // Boxes that only touch along an edge do not share a point a finger could press.
    constexpr float slack = 0.01f;
    return a.getMinX() < b.getMaxX() - slack && b.getMinX() < a.getMaxX() - slack &&
           a.getMinY() < b.getMaxY() - slack && b.getMinY() < a.getMaxY() - slack;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 0.01f;
    return inner.getMinX() >= outer.getMinX() - slack &&
           inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

bool allowed(const ScreenLayout::Item& a, const ScreenLayout::Item& b) {
    auto names = [](const ScreenLayout::Item& item, const ScreenLayout::Item& other) {
        for (const std::string& name : item.overlapAllowed)
            if (name == other.name) return true;
        return false;
    };
    return names(a, b) || names(b, a);
}

std::string describe(const ScreenLayout::Item& item) {
    std::ostringstream out;
    out << item.kind << " '" << item.name << "' (" << item.box.getMinX() << ", "
        << item.box.getMinY() << ", " << item.box.size.width << " x " << item.box.size.height
        << ")";
    return out.str();
}

// What is wrong with the layout, one line each.
std::vector<std::string> faults(const std::vector<ScreenLayout::Item>& items,
                                const engine::Rect& screen) {
    std::vector<std::string> found;
    auto pressable = [](const ScreenLayout::Item& item) {
        return item.kind != "label" && item.enabled;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ScreenLayout::Item& a = items[i];
        // Something wholly off the screen is not on it yet (the credits' back button rides at
        // their end); something partly on it is cut, unless it is dragged across the screen.
        if (overlaps(a.box, screen) && !inside(a.box, screen) && !a.scrolls)
            found.push_back(describe(a) + " is cut by the edge of the screen");
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const ScreenLayout::Item& b = items[j];
            if (!overlaps(a.box, b.box) || allowed(a, b)) continue;
            if (pressable(a) && pressable(b))
                found.push_back(describe(a) + " and " + describe(b) + " overlap");
            // Words on a button are its own; words that run partly under one are in its way.
            const ScreenLayout::Item* label = a.kind == "label" ? &a : &b;
            const ScreenLayout::Item* button = a.kind == "label" ? &b : &a;
            if (label->kind == "label" && button->kind == "button" && button->enabled &&
                !inside(label->box, button->box))
                found.push_back(describe(*label) + " runs under " + describe(*button));
        }
    }
    return found;
}

TEST(ScreenLayoutTest, NoButtonsOverlapAndNothingIsCutOnAnyMenuScreenAnySaveAnyShape) {
    int looked = 0;
    for (const Shape& shape : shapes)
        for (const Save& save : saves)
            for (const Screen& screen : screens) {
                resetMenuStatics();
                HeadlessDriver driver(HeadlessDriver::Options{shape.frame});
                save.apply(*GameState::getInstance());
                ASSERT_TRUE(driver.startScreen(screen.start)) << screen.start;
                // Long enough for every opening animation and sliding panel to come to rest.
                driver.step(90);
                if (screen.then) {
                    screen.then(driver);
                    driver.step(60);
                }
                engine::Size visible = engine::Director::getInstance()->getVisibleSize();
                std::vector<ScreenLayout::Item> items = ScreenLayout::collect();
                EXPECT_FALSE(items.empty()) << screen.name;
                for (const std::string& fault :
                     faults(items, {0, 0, visible.width, visible.height}))
                    ADD_FAILURE() << screen.name << ", " << save.name << " save, " << shape.name
                                  << ": " << fault;
                ++looked;
            }
    EXPECT_EQ(looked, 3 * 3 * static_cast<int>(std::size(screens)));
}

// The report of a run carries the layout of the screen it ended on, and says so where the
// screen's touch areas overlap on purpose: the ally store's next-page arrow reaches into the bio
// button and the previous-page arrow over the hire button.
TEST(ScreenLayoutTest, TheReportCarriesTheLayoutAndTheOverlapsMeantByTheScreen) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "purrzap-layout-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    fs::create_directories(dir / "save");
    // Jen (the store's first page) hired, so the book opens on her page with a page before it.
    std::ofstream(dir / "save" / "save.json")
        << R"({"saveFormatVersion": 1.0, "money": 5000, "ally6Unlocked": true,)"
           R"( "ally8Unlocked": true, "ally8Purchased": true, "selectedAllyLight": 8})";
    GameProcess::Outcome run =
        GameProcess::run("--headless --start allies --frames 90 --save-dir " +
                         (dir / "save").string() + " --report " + (dir / "report.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(dir / "report.json");
    nlohmann::json report = nlohmann::json::parse(in, nullptr, false);
    fs::remove_all(dir);
    ASSERT_TRUE(report.contains("layout")) << report.dump();
    std::map<std::string, std::vector<std::string>> allowed;
    bool wallet = false;
    for (const auto& item : report["layout"]) {
        for (const char* field : {"kind", "x", "y", "width", "height", "enabled"})
            EXPECT_TRUE(item.contains(field)) << item.dump();
        if (item["kind"] == "label") {
            wallet = wallet || item.value("text", "") == "£5000";
            continue;
        }
        if (item.contains("overlapAllowed"))
            for (const auto& other : item["overlapAllowed"])
                allowed[item["name"]].push_back(other);
        if (item["name"] == "allyStoreBackButton") {
            EXPECT_EQ(item["x"], 2);
            EXPECT_EQ(item["y"], 2);
            EXPECT_EQ(item["width"], 40);
            EXPECT_EQ(item["enabled"], true);
        }
    }
    EXPECT_TRUE(wallet) << report["layout"].dump();
    const std::vector<std::string>& arrows = allowed["allyStoreArrowRight"];
    EXPECT_NE(std::find(arrows.begin(), arrows.end(), "allyStoreBioButton"), arrows.end());
    EXPECT_NE(std::find(arrows.begin(), arrows.end(), "hireButton"), arrows.end());
    EXPECT_EQ(allowed.size(), 1u) << "no other button claims an overlap";
}

} // namespace
