/*
 * Builds the career hub, where three signs drop in over a backdrop and each is given the button
 * that belongs to it. onCreate first records career mode in the shared state, then makes the map,
 * gun shack and ally signs, and lastly starts the music. The static doTransition decides whether
 * the drop-in plays: leaving for the map or a store clears it, and going back to the mode select
 * sets it.
 */
#include "menus/MainMenu.h"

#include "app/Screens.h"
#include "framework/GameSprite.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/GunShackEntryAnimation.h"
#include "menus/MapMenuScene.h"
#include "menus/MenuPicture.h"
#include "menus/MidWaveScene.h"
#include "menus/ModeSelectScene.h"
#include "menus/SelectedGunOverlay.h"
#include "menus/WeaponMenu.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* sheet = "menu_careerMenu";
constexpr const char* hubMusic = "music_mainmenu.m4a";
constexpr const char* transitionSound = "sfx_careertransition.m4a";

// Sets up a sign's drop-in: a one-shot animation at 12 frames per second.
void playSign(MenuElement* sign, const char* frames, int count) {
    sign->getGameSprite()->setSprite(sheet, frames, count);
    sign->getGameSprite()->setFps(MainMenu::signFramesPerSecond);
    sign->setHasButton();
}

// Both ends are included, so the array needs at least to + 1 entries.
bool anyUnlocked(const bool* flags, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (flags[i]) return true;
    return false;
}

} // namespace

MainMenu* MainMenu::create() {
    return engine::createAutoreleased<MainMenu>();
}

engine::Scene* MainMenu::createScene() {
    return Screens::sceneWithLayer(create());
}

void MainMenu::onCreate() {
    GameState* state = GameState::getInstance();
    prevMenuType = KMENU_CAREER;
    state->gameMode = GameState::MODE_CAREER;
    state->runWeaponId = state->tomSelectedWeaponId;
    // A player who had the pistol in hand keeps it.
    if (state->equippedWeaponId != 0) state->equippedWeaponId = state->tomSelectedWeaponId;
    MidWaveScene::showCutscene = true;

    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;

    if (engine::Sprite* backdrop = menuPicture(sheet, "background")) {
        backdrop->setAnchorPoint({0, 0});
        addChild(backdrop, 0);
    }

    // The map sign's button is a pair of pictures in an engine menu.
    std::vector<MenuElement*> signs;
    if (MenuElement* mapSign = MenuElement::create()) {
        playSign(mapSign, "mapIn", 9);
        mapSign->setPosition(mapSignPosition);
        addChild(mapSign, mapSignZOrder);
        mapItem = engine::MenuItemImage::create(
            "map1", "mapPressed1", [this](engine::Node* sender) { levelSelectCallback(sender); });
        engine::Menu* menu = engine::Menu::create();
        if (mapItem != nullptr && menu != nullptr) {
            mapItem->setTag(TAG_MAP);
            mapItem->setName("map");
            // The item shares its sign's position and is anchored at its lower left corner. With
            // the menu itself at the origin, that position alone decides where the item appears.
            mapItem->setAnchorPoint({0, 0});
            mapItem->setPosition(mapSignPosition);
            menu->addItem(mapItem);
            menu->setPosition(0, 0);
            menu->setVisible(false);
            // The menu gets no parent here, so this extra reference keeps it alive once the
            // autorelease pool drops its own. The two buttons below are retained for the same
            // reason.
            menu->retain();
            mapSign->setButton(menu);
        }
        mapSign->setLayerOffset(-1);
        // The list only borrows the signs for the rest of this method; as children they are kept
        // by the hub.
        signs.push_back(mapSign);
    }

    if (GunShackEntryAnimation* shack = GunShackEntryAnimation::create()) {
        playSign(shack, "shackIn", 13);
        shack->setPosition(0, 0);
        addChild(shack, shackZOrder);
        gunShackButton = Button::create();
        if (gunShackButton != nullptr) {
            gunShackButton->setButtonSprite(sheet, "gunShack");
            engine::Rect box = gunShackButton->getGameSprite()->getCollisionBox();
            // Takes a strip off the bottom of the touch area while its top edge stays put, given a
            // box that starts at y 0. With a height of 200 and a shackButtonBottom of 50, the area
            // would run from 50 up to 200.
            gunShackButton->getGameSprite()->setCollisionBox(
                engine::Rect(box.origin.x, shackButtonBottom, box.size.width,
                             box.size.height - shackButtonBottom));
            gunShackButton->setCallback([this] { weaponStorePressed(); });
            // Weapon 0 is left out of the range, so having only that one unlocked does not open
            // the shack.
            gunShackButton->setEnabled(anyUnlocked(state->weaponUnlocked, 1, 5));
            gunShackButton->retain();
            shack->setButton(gunShackButton);
        }
        shack->setLayerOffset(0);
        signs.push_back(shack);

        if (SelectedGunOverlay* gun = SelectedGunOverlay::create()) {
            gun->setPosition(0, 0);
            // The overlay needs the shack's own sprite, which is why it is made inside this block,
            // and it gets the sprite before postConstruct runs.
            gun->setEntranceTransitionSprite(shack->getGameSprite());
            addChild(gun, gunOverlayZOrder);
            gun->postConstruct();
        }
    }

    if (MenuElement* allySign = MenuElement::create()) {
        playSign(allySign, "allyIn", 10);
        engine::Size size = allySign->getGameSprite()->getBoundingBox().size;
        // Moves the origin to the sprite's far corner, so that placing the sign at (w, h) fits it
        // into the top right corner of the screen.
        allySign->getGameSprite()->setOrigin({size.width, size.height});
        allySign->setPosition(w, h);
        addChild(allySign, allySignZOrder);
        allyStoreButton = Button::create();
        if (allyStoreButton != nullptr) {
            allyStoreButton->setButtonSprite(sheet, "allyStoreButton");
            engine::Size box = allyStoreButton->getGameSprite()->getBoundingBox().size;
            // The button's origin is not moved as the sign's is, so its size is subtracted
            // instead: on a width of 480, a button 100 wide starts at 380.
            allyStoreButton->setPosition(w - box.width, h - box.height);
            allyStoreButton->setCallback([this] { allyStorePressed(); });
            allyStoreButton->setEnabled(anyUnlocked(state->allyUnlocked, 1, 10));
            // The snapshots are children of the button, not of the hub, so they move, show and
            // hide with it.
            addAllySnapshot(allyStoreButton, state->selectedAllyHeavy, heavySnapshotPosition,
                            heavySnapshotZOrder);
            addAllySnapshot(allyStoreButton, state->selectedAllyLight, lightSnapshotPosition,
                            lightSnapshotZOrder);
            allyStoreButton->retain();
            allySign->setButton(allyStoreButton);
        }
        allySign->setLayerOffset(0);
        signs.push_back(allySign);
    }

    // Without the drop-in, each sign's end-of-animation step is called by hand, which brings it to
    // the state it would reach by playing. Music that is already running goes on untouched, and
    // the transition sound is heard only when the music has to be started.
    if (!doTransition) {
        for (MenuElement* sign : signs)
            sign->animationEnd();
        if (!Audio::isPlayingBackground()) {
            Audio::playBackground(hubMusic);
            Audio::play(transitionSound);
        }
    } else {
        // Stopping first makes the hub's music start anew, whatever was playing.
        Audio::stopBackground();
        Audio::playBackground(hubMusic);
        Audio::play(transitionSound);
    }

    backButton =
        Button::addTo(this, sheet, "careerBackButton", backButtonZOrder, [this] { backPressed(); });
    if (backButton != nullptr) backButton->setPosition(backButtonPosition);
    // The hidden button starts the survival cameo run with the Mopsy9 head cat.
    if (Button* cameo = Button::addTo(this, sheet, "mopsy9Button", cameoButtonZOrder,
                                      [] { showScreen(Screens::createLayer("cameo:mopsy9")); })) {
        cameo->setPosition(cameoButtonPosition);
        // The button is faded through its opacity rather than made invisible, because activate
        // ignores a button that is not visible.
        cameo->getGameSprite()->setOpacity(cameoButtonOpacity);
    }
}

void MainMenu::addAllySnapshot(Button* button, int allyId, engine::Vec2 at, int z) {
    // An id outside 1 to 10 means there is no ally to picture, and the button is left without that
    // snapshot.
    if (allyId < 1 || allyId > 10) return;
    // Ids count from 1 and frames from 0, so ally 3 is drawn with frame 2.
    if (engine::Sprite* snapshot = menuPicture(sheet, "allySnapshot", allyId - 1)) {
        snapshot->setAnchorPoint({0, 0});
        snapshot->setPosition(at);
        button->addChild(snapshot, z);
    }
}

void MainMenu::levelSelectCallback(engine::Node* sender) {
    prevMenuType = KMENU_CAREER;
    doTransition = false;
    // A null sender is read as tag 0. The map item carries TAG_MAP, while the shack's button has
    // its own handler in weaponStorePressed.
    switch (sender != nullptr ? sender->getTag() : 0) {
    case TAG_MAP:
        showScreen(MapMenuScene::create());
        break;
    case TAG_GUN_SHACK:
        showScreen(WeaponMenu::create());
        break;
    default:
        // The ally store comes with its own screen.
        break;
    }
}

void MainMenu::weaponStorePressed() {
    // Cleared before leaving, so the signs are already in place when the player returns.
    doTransition = false;
    prevMenuType = KMENU_CAREER;
    showScreen(WeaponMenu::create());
}

void MainMenu::allyStorePressed() {
    doTransition = false;
    // The store's back button finds its way through this value: getPreviousMenuScene reads it and
    // builds the career hub again.
    prevMenuType = KMENU_CAREER;
    showScreen(AllyStore::create());
}

void MainMenu::backPressed() {
    Audio::playMenuSfx("sfx_options_eraseConfirm.m4a");
    // The next entry into the hub plays the drop-in and restarts the music.
    doTransition = true;
    showScreen(ModeSelectScene::create());
}
