/*
 * Builds the career map and links it to the main menu and the wave selection. onCreate stacks the
 * background, the zone icons, Tom, the two buttons and the opening animation. The icons and Tom do
 * not call each other: a touched icon sets currentZone in GameState, and Tom's update sees the
 * change and walks there.
 */
#include "menus/MapMenuScene.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/MapLevel.h"
#include "menus/MapLevelData.h"
#include "menus/MapOpenAnimation.h"
#include "menus/MapTom.h"
#include "menus/MenuPicture.h"
#include "menus/WaveSelectScene.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* menuSound = "sfx_options_eraseConfirm.m4a";
} // namespace

MapMenuScene* MapMenuScene::create() {
    return engine::createAutoreleased<MapMenuScene>();
}

void MapMenuScene::onCreate() {
    GameState* state = GameState::getInstance();
    float h = engine::Director::getInstance()->getVisibleSize().height;

    // The second picture shows the fifth zone, once it is open.
    int mapFrame = state->levelUnlocked[MapLevelData::LEVEL_RUINEDCITY] ? 1 : 0;
    if (engine::Sprite* map = menuPicture("menu_map", "mapBackground", mapFrame)) {
        map->setAnchorPoint({0, 1});
        map->setPosition(0, h);
        addChild(map, 0);
    }

    for (int id = 0; id < MapLevelData::levelCount; ++id) {
        if (MapLevel* icon = MapLevel::create()) {
            // The icon joins the scene before setLevelId, which reorders it within its parent and
            // skips that step when there is none.
            addChild(icon, MapLevel::baseZOrder);
            icon->postConstruct();
            icon->setLevelId(id);
        }
    }
    if (MapTom* tom = MapTom::create()) {
        addChild(tom, MapTom::baseZOrder);
        tom->postConstruct();
    }

    backButton = Button::addTo(this, "menu_waveSelect", "waveSelectBackButton", buttonZOrder,
                               [this] { backPressed(); });
    goButton =
        Button::addTo(this, "menu_survival", "goButton", buttonZOrder, [this] { goPressed(); });
    if (goButton != nullptr) goButton->setPosition(goButtonPosition);

    // Lies above the buttons, 10000 against 6000, and removes itself when it ends, so the scene
    // keeps no pointer to it.
    if (MapOpenAnimation* opening = MapOpenAnimation::create()) {
        opening->setPosition(0, h);
        addChild(opening, openAnimationZOrder);
        opening->postConstruct();
    }
    // Music that is already playing carries on instead of starting over.
    if (!Audio::isPlayingBackground()) Audio::playBackground("music_mainmenu.m4a");
}

void MapMenuScene::backPressed() {
    Audio::playMenuSfx(menuSound);
    showScreen(MainMenu::create());
}

void MapMenuScene::goPressed() {
    Audio::playMenuSfx(menuSound);
    // The zone was stored at the touch, so the choice stands even while Tom is still walking.
    showScreen(WaveSelectScene::create());
}
