/*
 * Checks when a menu item fires and which of its images shows under simulated touches. SetUp
 * writes a small picture to a temporary folder, registers three frames cut from it and puts one
 * image item in a menu on a running layer. The tests then press, drag and release through
 * HeadlessDriver, and read the item's state and the presses counter that its callback raises.
 */
#include "support/HeadlessDriver.h"

#include "engine/FileUtils.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("purrzap_menu_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Room for a two by two grid of 20x10 frames, of which three are used. The pixels stay
        // blank, as no test looks at them.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (dir / "buttons.png").c_str()), 0);
        SDL_FreeSurface(s);
        // Added before the frames are registered, because their data names buttons.png without a
        // folder.
        FileUtils::getInstance()->addSearchPath(dir.string(), true);
        auto frame = [](const char* name, const char* rect) {
            return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
                   "</string><key>offset</key><string>{0,0}</string><key>sourceSize</key>"
                   "<string>{20,10}</string></dict>";
        };
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithData(
            "<plist><dict><key>frames</key><dict>" + frame("go", "{{0,0},{20,10}}") +
                frame("goPressed", "{{20,0},{20,10}}") + frame("goOff", "{{0,10},{20,10}}") +
                "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                "<key>textureFileName</key><string>buttons.png</string></dict></dict></plist>",
            "buttons"));

        Layer* layer = Layer::create();
        item = MenuItemImage::create("go", "goPressed", "goOff", [this](Node*) { ++presses; });
        item->setPosition(100, 50); // covers (90, 45)-(110, 55)
        Menu* menu = Menu::createWithItems({item});
        // With the menu at the origin, the item's position is also where touches have to land.
        menu->setPosition(0, 0);
        layer->addChild(menu);
        driver.runLayer(layer);
        driver.step();
    }
    void TearDown() override {
        SpriteFrameCache::destroyInstance();
        fs::remove_all(dir);
    }

    HeadlessDriver driver;
    fs::path dir;
    // Not retained here: once the item has left the menu, this pointer must not be used.
    MenuItemImage* item = nullptr;
    int presses = 0;
};

TEST_F(MenuTest, CallsBackOnlyWhenTheTouchEndsOverTheItemItBeganOn) {
    struct Step {
        char kind; // p press, m move, r release
        float x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int expected;
    };
    // Edges count as inside, so 90 and 110 both hit, while 111 is one point out. Where the touch
    // began and where it ended both matter; what happened between does not.
    const std::vector<Case> cases = {
        {"tap on it", {{'p', 100, 50}, {'r', 100, 50}}, 1},
        {"tap on its edge", {{'p', 90, 45}, {'r', 110, 55}}, 1},
        {"slid off", {{'p', 100, 50}, {'m', 150, 50}, {'r', 150, 50}}, 0},
        {"slid off and back", {{'p', 100, 50}, {'m', 150, 50}, {'m', 101, 51}, {'r', 101, 51}}, 1},
        {"began elsewhere", {{'p', 150, 50}, {'m', 100, 50}, {'r', 100, 50}}, 0},
        {"released just outside", {{'p', 100, 50}, {'r', 111, 50}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one item, so each starts from zero and must leave the item unselected
        // for the next.
        presses = 0;
        for (const Step& s : c.steps) {
            if (s.kind == 'p') driver.press(s.x, s.y);
            if (s.kind == 'm') driver.drag(s.x, s.y);
            if (s.kind == 'r') driver.release(s.x, s.y);
            driver.step();
        }
        EXPECT_EQ(presses, c.expected);
        EXPECT_FALSE(item->isSelected());
    }
}

TEST_F(MenuTest, ShowsThePressedLookWhileHeldAndIgnoresTouchesWhenDisabled) {
    driver.press(100, 50);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    driver.drag(150, 50);
    // The pressed look goes as soon as the finger slides off, though the touch is still held.
    EXPECT_FALSE(item->isSelected());
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    driver.release(150, 50);

    item->setEnabled(false);
    driver.tap(100, 50);
    EXPECT_EQ(presses, 0);
    // While disabled the normal image is hidden as well, leaving the item to its third image.
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    item->setEnabled(true);
    driver.tap(100, 50);
    // A count of 1 also shows that neither the slide off nor the tap while disabled was saved up.
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuTest, AnItemRemovedByItsOwnCallbackIsSafe) {
    item->setCallback([this](Node* sender) {
        ++presses;
        // Takes the item out of the menu while its own callback is still running, so it has to
        // stay alive until the touch has been handled.
        sender->removeFromParent();
    });
    driver.tap(100, 50);
    // Lets frames pass so the removed item can be freed; the second tap then lands where it was
    // and must find nothing.
    driver.step(2);
    driver.tap(100, 50);
    EXPECT_EQ(presses, 1);
}

} // namespace
