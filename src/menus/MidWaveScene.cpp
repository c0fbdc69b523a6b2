/*
 * Builds the panel between two waves and acts on its buttons. onCreate gets the coming wave ready,
 * places the buttons and their markers, stands Tom and the escorts on the panel and pauses the
 * world; update then keeps each character enabled only while the matching button is up. While the
 * screen is open the equipped weapon in GameState is replaced by the career weapon, and both
 * goPressed and leave put the saved one back. The left flag lets only the first press that leaves
 * the screen act.
 */
#include "menus/MidWaveScene.h"

#include "allies/AllyFactory.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "level/PlayAssets.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/MapMenuScene.h"
#include "menus/MenuPicture.h"
#include "menus/Pages.h"
#include "menus/WeaponMenu.h"
#include "player/PlayableBase.h"
#include "player/TomObject.h"
#include "player/WeaponData.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace {

constexpr const char* sheet = "menu_midWave";
constexpr const char* allyButtonFrame = "midWaveAllyStoreButton";

// Shown on a still screen, so told to play while the world is paused.
GameSprite* animatedPicture(const char* frames, int count) {
    GameSprite* sprite = GameSprite::create();
    if (sprite == nullptr) return nullptr;
    sprite->setSprite(sheet, frames, count);
    sprite->setPlayWhenPaused(true);
    return sprite;
}

void removeCharacter(PlayableBase* character) {
    if (character == nullptr) return;
    // The sprite must stop pointing at the character before removal, which may destroy it.
    character->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    character->removeFromParent();
}

} // namespace

MidWaveScene* MidWaveScene::create() {
    return engine::createAutoreleased<MidWaveScene>();
}

engine::Vec2 MidWaveScene::getHeavyAllyOffset(int allyId) {
    switch (allyId) {
    case 2:
        return {-1, 0};
    case 4:
        return {10, 0};
    case 5:
        return {-5, -1};
    case 9:
        return {-8, 0};
    default:
        return {0, 0};
    }
}

void MidWaveScene::onCreate() {
    GameState* state = GameState::getInstance();
    prevMenuType = KMENU_MIDWAVE;
    // The flag is static, so it outlives this scene: after a death, a trip to a store and back
    // still skips the video, until goPressed sets it to true again.
    if (deadOnEntry) showCutscene = false;

    // The sweep comes before prepareForWave; run after it, it could drop frames just loaded that
    // no sprite holds yet.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    PlayableBase::reload(0);
    PlayableBase::reload();
    // The wave the go button starts, got ready while the player looks at this screen.
    PlayAssets::prepareForWave(state->currentZone, state->currentWave);

    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::Sprite* background = menuPicture("menu_careerMenu", "background")) {
        background->setAnchorPoint({0, 0});
        addChild(background, backgroundZOrder);
    }
    if (engine::Sprite* panel = menuPicture(sheet, "midWaveBackground")) {
        engine::Size size = panel->getContentSize();
        // Centres the panel, and everything placed later is measured from this corner. A 280 by
        // 160 panel on a 480 by 320 screen puts it at (100, 80).
        panelCorner = {visible.width / 2 - size.width / 2, visible.height / 2 - size.height / 2};
        panel->setAnchorPoint({0, 0});
        panel->setPosition(panelCorner);
        addChild(panel, panelZOrder);
    }

    if (GameSprite* caption = animatedPicture("allySelectLabel", 4)) {
        caption->setPosition(panelCorner + captionPosition);
        addChild(caption, captionZOrder);
    }
    goButton =
        addSideButton("goButton", goButtonPosition, goButtonZOrder, &MidWaveScene::goPressed);
    lightButton = addSideButton(allyButtonFrame, lightButtonPosition, sideButtonZOrder,
                                &MidWaveScene::lightPressed);
    heavyButton = addSideButton(allyButtonFrame, heavyButtonPosition, sideButtonZOrder,
                                &MidWaveScene::heavyPressed);
    weaponButton = addSideButton(allyButtonFrame, weaponButtonPosition, sideButtonZOrder,
                                 &MidWaveScene::weaponPressed);
    backButton = addSideButton("midWaveBackButton", backButtonPosition, sideButtonZOrder,
                               &MidWaveScene::backPressed);

    if (state->newLightAlly) addMarker(lightButton, "newIcon");
    if (state->newHeavyAlly) addMarker(heavyButton, "newIcon");
    int careerWeapon = state->tomSelectedWeaponId;
    const WeaponData& weapon = WeaponData::weaponData[careerWeapon];
    // A new weapon wins over low ammunition, so the button gets one marker at most. A maxReserve
    // of -1 never earns the ammunition marker; with a maxReserve of 100, 60 rounds left earns it
    // and 70 does not.
    if (state->newWeapon)
        addMarker(weaponButton, "newIcon");
    else if (weapon.maxReserve != -1 &&
             static_cast<double>(state->weaponAmmoRemaining[careerWeapon]) <=
                 lowAmmoShare * static_cast<double>(weapon.maxReserve))
        addMarker(weaponButton, "buyAmmoIcon");

    // Saved before the line below overwrites it, and the swap is made before Tom is created so
    // that it is in place while he is set up.
    savedEquippedWeaponId = state->equippedWeaponId;
    // Tom shows his career weapon; the next wave starts with the one he had in hand.
    state->equippedWeaponId = careerWeapon;

    tom = addCharacter(TomObject::create(), tomCentreX, {0, 0});
    heavyAlly = addCharacter(AllyFactory::getSelectedHeavyAlly(), heavyCentreX,
                             getHeavyAllyOffset(state->selectedAllyHeavy));
    lightAlly = addCharacter(AllyFactory::getSelectedLightAlly(), lightCentreX, {0, 0});

    state->paused = true;
    GameArea::clearGameAreaInstance();
    scheduleUpdate();
    // Music that is already playing carries on instead of starting over.
    if (!Audio::isPlayingBackground()) Audio::playBackground("music_mainmenu.m4a");
}

Button* MidWaveScene::addSideButton(const char* frame, engine::Vec2 at, int z,
                                    void (MidWaveScene::*action)()) {
    std::function<void()> run;
    // A null action leaves run empty. The handler keeps a bare pointer to this scene, which holds
    // as long as the button stays its child.
    if (action != nullptr) run = [this, action] { (this->*action)(); };
    Button* button = Button::addTo(this, sheet, frame, z, std::move(run));
    if (button != nullptr) button->setPosition(panelCorner + at);
    return button;
}

void MidWaveScene::addMarker(Button* button, const char* frames) {
    if (button == nullptr) return;
    if (GameSprite* marker = animatedPicture(frames, 2)) {
        engine::Size size = button->getGameSprite()->getCollisionBox().size;
        marker->setOrigin({marker->getBoundingBox().size.width / 2, 0});
        // Centres the marker on the button's top edge: a 60 by 20 button at (100, 50) puts it at
        // (130, 70), and the origin set above shifts it by half its own width.
        marker->setPosition(button->getPosition() + engine::Vec2(size.width / 2, size.height));
        addChild(marker, markerZOrder);
    }
    // The button is recognised by comparing it with the fields, so they must be assigned before
    // addMarker is called. The pointer is stored, not the text, so pass string literals.
    if (button == lightButton) lightMarker = frames;
    if (button == heavyButton) heavyMarker = frames;
    if (button == weaponButton) weaponMarker = frames;
}

const char* MidWaveScene::getMarker(const Button* button) const {
    // Null is answered first, as it would otherwise equal the field of a button that could not be
    // made.
    if (button == nullptr) return nullptr;
    if (button == lightButton) return lightMarker;
    if (button == heavyButton) return heavyMarker;
    if (button == weaponButton) return weaponMarker;
    return nullptr;
}

PlayableBase* MidWaveScene::addCharacter(PlayableBase* character, float centreX,
                                         engine::Vec2 offset) {
    if (character == nullptr) return nullptr;
    // The character joins the tree before postConstruct, so its setup already has a parent.
    addChild(character, characterZOrder);
    character->postConstruct();
    // He stands for the team photo; the walk is for the street.
    GameSprite* body = character->getGameSprite();
    // The box is taken before the picture changes and put back afterwards, so the standing picture
    // does not alter the size used for centring below.
    engine::Rect box = body->getCollisionBox();
    body->setSprite(character->getStandingAnimationForDamageLevel());
    body->setCollisionBox(box);
    // Half the box width is taken off to get the left edge: Tom's centre of 142 with a box 40 wide
    // gives 122 from the panel's corner.
    character->setPosition(panelCorner +
                           engine::Vec2(centreX - box.size.width / 2, characterFloorY) + offset);
    // Sets the order again in case postConstruct changed it.
    reorderChild(character, characterZOrder);
    return character;
}

void MidWaveScene::update(float) {
    auto mirror = [](PlayableBase* character, const Button* button) {
        if (character == nullptr || button == nullptr) return;
        bool up = button->getState() == Button::STATE_UP;
        // Calls setEnabled only when the state differs, not on every update.
        if (character->getEnabled() != up) character->setEnabled(up);
    };
    mirror(tom, weaponButton);
    mirror(heavyAlly, heavyButton);
    mirror(lightAlly, lightButton);
}

void MidWaveScene::leave() {
    left = true;
    GameState::getInstance()->equippedWeaponId = savedEquippedWeaponId;
    removeCharacter(lightAlly);
    removeCharacter(heavyAlly);
    removeCharacter(tom);
    // Cleared because an update may still come before the next screen takes over, and mirror skips
    // null characters.
    lightAlly = heavyAlly = nullptr;
    tom = nullptr;
}

void MidWaveScene::goPressed() {
    if (left) return;
    // Does not go through leave: the weapon is restored in the same way, but the characters stay
    // standing on the panel.
    left = true;
    GameState::getInstance()->equippedWeaponId = savedEquippedWeaponId;
    // Read and then reset before the wave starts, so a skipped video is skipped for this go only.
    bool entryVideo = showCutscene;
    showCutscene = true;
    Level::goToSelectedWave(entryVideo);
}

void MidWaveScene::lightPressed() {
    openAllyStore(Pages::TYPE_LIGHT);
}

void MidWaveScene::heavyPressed() {
    openAllyStore(Pages::TYPE_HEAVY);
}

void MidWaveScene::openAllyStore(int allyType) {
    if (left) return;
    leave();
    // The store opens on the tab it was last left at; this one, from here.
    Pages::allyTypeToShow = allyType;
    showScreen(AllyStore::create());
}

void MidWaveScene::weaponPressed() {
    if (left) return;
    // Runs before the shack is created, so the saved weapon is back in GameState by the time that
    // screen is built.
    leave();
    showScreen(WeaponMenu::create());
}

void MidWaveScene::backPressed() {
    if (left) return;
    leave();
    Audio::playMenuSfx("sfx_options_eraseConfirm.m4a");
    showScreen(MapMenuScene::create());
}
