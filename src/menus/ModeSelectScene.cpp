/*
 * Builds the title screen, with two mode buttons and an options tab in front of a dimmed street.
 * The first visit starts the splash, caches the menu sheets and lays a black cover over the
 * screen; later visits skip all that and go straight to the music. When the splash ends,
 * cutsceneFinished raises a flag, and the next update removes the cover and starts the title
 * music. Each button hands its screen change to ArrivalWait, which is given the menus' part file
 * to wait for.
 */
#include "menus/ModeSelectScene.h"

#include "app/ArrivalWait.h"
#include "app/Screens.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/MenuPicture.h"
#include "menus/ModeSelectBackgroundController.h"
#include "menus/ModeSelectRoadController.h"
#include "menus/OptionsScene.h"
#include "menus/SurvivalScene.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/FilledRect.h"
#include "engine/Preparation.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* sheet = "menu_modeSelect";
constexpr const char* titleMusic = "music_titlescreen.m4a";

// Cached on the first visit, so no later menu loads a sheet while the player waits.
constexpr const char* menuSheets[] = {
    "menu_allyStore",       "menu_careerMenu",
    "menu_credits",         "menu_map",
    "menu_midWave",         "menu_modeSelect",
    "menu_options",         "menu_survival",
    "menu_waveSelect",      "menu_waveSelectPreviews",
    "menu_weaponSelect_ui", "menu_weaponSelect_weapons",
    "sprite_enemies",       "sprite_bullets",
};

} // namespace

ModeSelectScene* ModeSelectScene::create() {
    return engine::createAutoreleased<ModeSelectScene>();
}

ModeSelectScene::~ModeSelectScene() {
    // Left before the splash ended: its end must not reach a screen that is gone.
    if (cutsceneFinishedCallback == this) cutsceneFinishedCallback = nullptr;
}

void ModeSelectScene::onCreate() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;

    if (!playedSplash) {
        CutsceneManager::playSplash(this);
        for (const char* name : menuSheets)
            GameSprite::cacheSprites(name);
        // Their pixels too, a slice a frame, held for the whole run.
        engine::Preparation::keep({std::begin(menuSheets), std::end(menuSheets)}, {});
        // Hides the half-built title screen until update takes the cover away at the end of the
        // splash.
        cover = blackFill(visible);
        if (cover != nullptr) addChild(cover, coverZOrder);
    }

    if (engine::Sprite* logo = menuPicture(sheet, "purrzapLogo")) {
        logo->setAnchorPoint({0.5f, 0.5f});
        logo->setPosition(w / 2, h / 2);
        addChild(logo, logoZOrder);
    }

    survivalButton =
        addButton("survivalButton", modeButtonZOrder, &ModeSelectScene::survivalPressed);
    careerButton = addButton("careerButton", modeButtonZOrder, &ModeSelectScene::careerPressed);
    if (survivalButton != nullptr) {
        float bh = survivalButton->getGameSprite()->getCollisionBox().size.height;
        // Centres the button vertically by its collision box: on a screen 320 high, a box 60 high
        // sits at y 130.
        survivalButton->setPosition(buttonMargin, h / 2 - bh / 2);
    }
    if (careerButton != nullptr) {
        engine::Size box = careerButton->getGameSprite()->getCollisionBox().size;
        // The position is the button's left edge, so its width comes off as well as the margin to
        // leave the same gap on the right as the survival button has on the left.
        careerButton->setPosition(w - box.width - buttonMargin, h / 2 - box.height / 2);
    }

    addScenery(visible);
    // The street is drawn a bar's height low, so above its roofs the screen's top would stay
    // empty: the city's skyline fills it rather than a black band.
    if (engine::Sprite* skyline = menuPicture("menu_careerMenu", "background")) {
        skyline->setAnchorPoint({0, 1});
        skyline->setPosition(0, h);
        addChild(skyline, skylineZOrder);
    }
    if (engine::FilledRect* dimming = addBlackFill({0, 0}, {0, 0}, visible, dimmingZOrder))
        dimming->setOpacity(dimmingOpacity);

    optionsTab = addButton("optionsTab", optionsTabZOrder, &ModeSelectScene::optionsPressed);
    if (optionsTab != nullptr) {
        float tw = optionsTab->getGameSprite()->getBoundingBox().size.width;
        optionsTab->setPosition(w / 2 - tw / 2, 0);
    }

    prevMenuType = KMENU_MODESELECT;
    // Back from the options screen the title music, which that screen also plays, goes on; the
    // first visit starts it when the splash has ended.
    if (playedSplash && !fromOptions) {
        Audio::stopBackground();
        Audio::playBackground(titleMusic);
    }
    // Both flags change only after the checks above have read them. Setting playedSplash sooner
    // would start the title music under the splash on the first visit; clearing fromOptions makes
    // it count for one return only.
    playedSplash = true;
    fromOptions = false;
    scheduleUpdate();
}

Button* ModeSelectScene::addButton(const char* frame, int z, void (ModeSelectScene::*action)()) {
    // The member function pointer is bound to this scene, so the button must not outlive it.
    return Button::addTo(this, sheet, frame, z, [this, action] { (this->*action)(); });
}

void ModeSelectScene::addScenery(engine::Size visible) {
    GameArea* area = GameArea::create();
    if (area == nullptr) return;
    // Centres a strip of gameHeight in the visible height, then lowers it by the power-up bar's y.
    // The result goes below zero when the bar's y is more than half the spare height.
    area->setPosition(0, (visible.height - VisualConstants::gameHeight) / 2 -
                             VisualConstants::powerupBarPosition.y);
    addChild(area, sceneryZOrder);
    // The area is set up before the controllers go into it, and each controller is added to the
    // area before its own postConstruct, so every setup step finds its parent in place.
    area->postConstruct();
    if (auto* background = ModeSelectBackgroundController::create()) {
        area->addChild(background);
        background->postConstruct();
    }
    if (auto* road = ModeSelectRoadController::create()) {
        area->addChild(road);
        road->postConstruct();
    }
    // This speed lives in the shared GameState, so it replaces whatever value an earlier screen or
    // run left there.
    GameState::getInstance()->scrollSpeed = 1.0f;
}

engine::FilledRect* ModeSelectScene::addBlackFill(engine::Vec2 anchor, engine::Vec2 at,
                                                  engine::Size size, int z) {
    engine::FilledRect* black = blackFill(size);
    if (black == nullptr) return nullptr;
    black->setAnchorPoint(anchor);
    black->setPosition(at);
    addChild(black, z);
    return black;
}

void ModeSelectScene::update(float) {
    if (!splashFinished) return;
    // Lowered at once so that the work below runs a single time for each end of the splash.
    splashFinished = false;
    if (cover != nullptr) {
        cover->removeFromParent();
        cover = nullptr;
    }
    Audio::stopBackground();
    Audio::playBackground(titleMusic);
}

void ModeSelectScene::cutsceneFinished() {
    // Only notes the end; the cover and the music are left to update, so the tree is not changed
    // from inside the cutscene's own call.
    splashFinished = true;
}

void ModeSelectScene::survivalPressed() {
    Audio::stopBackground();
    Audio::play("sfx_modeselect_survival.m4a", Audio::backgroundBaseVolume);
    // The lambda captures nothing from this scene, so it can still run if the wait outlasts the
    // scene.
    ArrivalWait::whenHere({Screens::menusPartFile}, [] { showScreen(SurvivalScene::create()); });
}

void ModeSelectScene::careerPressed() {
    Audio::stopBackground();
    // Played at the background volume, as it takes the place of the music stopped just above.
    Audio::play("sfx_modeselect_career.m4a", Audio::backgroundBaseVolume);
    ArrivalWait::whenHere({Screens::menusPartFile}, [] { showScreen(MainMenu::create()); });
}

void ModeSelectScene::optionsPressed() {
    // Unlike the two mode buttons, this leaves the title music playing, which onCreate relies on
    // when the player comes back with fromOptions set.
    Audio::playMenuSfx("sfx_options_eraseConfirm.m4a");
    ArrivalWait::whenHere({Screens::menusPartFile}, [] { showScreen(OptionsScene::create()); });
}
