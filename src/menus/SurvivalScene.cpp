#include "menus/SurvivalScene.h"

#include "allies/AllyData.h"
#include "allies/AllyFactory.h"
#include "app/Screens.h"
#include "framework/GameSprite.h"
#include "level/PlayAssets.h"
#include "menus/AchievementInfoBox.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/CharacterSelectGlassOverlay.h"
#include "menus/MenuPicture.h"
#include "menus/ModeSelectScene.h"
#include "menus/Slider.h"
#include "menus/SurvivalAchievementsList.h"
#include "menus/WeaponMenu.h"
#include "player/PlayableBase.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

#include <string>

namespace {
constexpr const char* sheet = "menu_survival";
constexpr const char* menuSound = "sfx_options_eraseConfirm.m4a";
// Ordered by difficulty, as goPressed() picks an entry by its place.
constexpr const char* runs[] = {"survival:easy", "survival:medium", "survival:hard"};
} // namespace

SurvivalScene* SurvivalScene::create() {
    return engine::createAutoreleased<SurvivalScene>();
}

void SurvivalScene::onCreate() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;
    GameState* state = GameState::getInstance();
    state->gameMode = GameState::MODE_SURVIVAL;
    goEnabled = true;
    // The run the go button starts, got ready while the player picks a character.
    PlayAssets::prepareForSurvival();

    if (engine::Sprite* backdrop = menuPicture(sheet, "survivalMenuBackground")) {
        backdrop->setAnchorPoint({0, 0});
        backdrop->setPosition(0, 0);
        addChild(backdrop, backdropZOrder);
    }
    engine::Vec2 p;
    engine::Size panel;
    if (engine::Sprite* ui = menuPicture(sheet, "ui")) {
        panel = ui->getContentSize();
        p = {w / 2 - panel.width / 2, h / 2 - panel.height / 2};
        ui->setAnchorPoint({0, 0});
        ui->setPosition(p);
        addChild(ui);
    }
    if (engine::Sprite* fill = menuPicture(sheet, "uiBackgroundFill")) {
        fill->setAnchorPoint({0, 0});
        fill->setPosition(p);
        addChild(fill, fillZOrder);
    }

    goButton = Button::addTo(this, sheet, "goButton", controlsZOrder, [this] { goPressed(); });
    if (goButton != nullptr) goButton->setPosition(p + engine::Vec2(14, 11));
    gunButton = Button::addTo(this, sheet, "gunButton", controlsZOrder, [this] { gunPressed(); });
    // An ally brings its own weapon.
    bool playingTom = state->survivalCharacterId == 0;
    if (gunButton != nullptr) {
        gunButton->setPosition(p + engine::Vec2(15, 54));
        gunButton->setEnabled(playingTom);
    }
    int character = AllyData::isAllyId(state->survivalCharacterId) ? state->survivalCharacterId : 0;
    characterButton = Button::addTo(this, sheet, "ally" + std::to_string(character) + "Button",
                                    controlsZOrder, [this] { characterPressed(); });
    if (characterButton != nullptr) {
        characterButton->setPosition(p + engine::Vec2(27, 110));
        if (CharacterSelectGlassOverlay* glint = CharacterSelectGlassOverlay::create()) {
            characterButton->addChild(glint);
            glint->postConstruct();
        }
    }

    GameObject* arrows = GameObject::create();
    if (arrows != nullptr) {
        arrows->getGameSprite()->setSprite(sheet, "survivalArrows", 7);
        arrows->getGameSprite()->setPlayWhenPaused(true);
        arrows->setPosition(p + engine::Vec2(3, 111));
        addChild(arrows);
        arrows->postConstruct();
    }
    GameObject* lights = GameObject::create();
    if (lights != nullptr) {
        lights->getGameSprite()->setSprite(sheet, "survivalGunStoreLights", 2);
        lights->getGameSprite()->setFps(0);
        lights->getGameSprite()->setFrameIndex(playingTom ? 0 : 1);
        lights->setPosition(p + engine::Vec2(5, 52));
        addChild(lights);
        lights->postConstruct();
    }

    slider = Slider::create();
    if (slider != nullptr) {
        slider->setPosition(p + engine::Vec2(108, 37));
        addChild(slider, controlsZOrder);
        slider->postConstruct();
        slider->setShowBackground(false);
        slider->setWidth(sliderWidth);
        slider->setNumberOfDiscretePoints(3);
        slider->setContinuous(false);
        slider->setDiscreteValue(difficultyLevel);
    }

    if (SurvivalAchievementsList* list = SurvivalAchievementsList::create()) {
        list->setPosition(p + engine::Vec2(89, 60));
        addChild(list, listZOrder);
        list->postConstruct();
    }
    // After the drum, so that where the two meet the button lies on top.
    backButton = Button::addTo(this, sheet, "back", listZOrder, [this] { backPressed(); });
    if (backButton != nullptr) {
        engine::Size size = backButton->getGameSprite()->getContentSize();
        backButton->setPosition(
            p + engine::Vec2(panel.width - 6 - size.width, panel.height - size.height - 6));
    }
    if (AchievementInfoBox* info = AchievementInfoBox::create()) {
        info->setPosition(w / 2 - 121, -AchievementInfoBox::travelDistanceY);
        addChild(info, infoBoxZOrder);
        info->postConstruct();
    }

    // From anywhere but its own sub-screens the hub's music starts again.
    if (prevMenuType == KMENU_MODESELECT || prevMenuType == KMENU_MIDWAVE ||
        prevMenuType == KMENU_SURVIVAL)
        Audio::playBackground("music_mainmenu.m4a");
    prevMenuType = KMENU_SURVIVAL;

    if (Button* hidden = Button::addTo(this, sheet, "rolloBaskButton", controlsZOrder,
                                       [this] { rolloBaskButtonPressed(); })) {
        hidden->setPosition(w - hidden->getGameSprite()->getContentSize().width, 0);
        hidden->getGameSprite()->setOpacity(hiddenButtonOpacity);
    }
    scheduleUpdate();
}

void SurvivalScene::update(float) {
    // The achievement box, while it is up, lies over the go and gun buttons and the slider: a
    // touch on the box must not start a run or change the difficulty under it.
    bool boxUp = AchievementInfoBox::getDisplay() || AchievementInfoBox::midTransition;
    goEnabled = !boxUp;
    if (slider != nullptr) {
        difficultyLevel = slider->getDiscreteValue();
        slider->setTouchEnabled(!boxUp);
    }
    if (goButton != nullptr) goButton->setEnabled(goEnabled);
    if (gunButton != nullptr)
        gunButton->setEnabled(!boxUp && GameState::getInstance()->survivalCharacterId == 0);
}

void SurvivalScene::goPressed() {
    Audio::playMenuSfx(menuSound);
    GameState* state = GameState::getInstance();
    PlayableBase::reload(state->tomSelectedWeaponId);
    PlayableBase::reload(0);
    // Assigns from right to left, so both fields get the same weapon id.
    state->runWeaponId = state->equippedWeaponId = AllyFactory::getWeaponIdToPlayWith();
    // Asks the slider itself, as it may have moved since update() last copied its point;
    // difficultyLevel serves when there is no slider.
    int level = slider != nullptr ? slider->getDiscreteValue() : difficultyLevel;
    // A level that is neither hard nor medium starts the easy run.
    const char* run = level == SURVIVAL_DIFFICULTY_HARD     ? runs[2]
                      : level == SURVIVAL_DIFFICULTY_MEDIUM ? runs[1]
                                                            : runs[0];
    showScreen(Screens::createLayer(run));
}

// Makes a new menu at each press and keeps no pointer to it, as the other handlers here do with
// their screens.
void SurvivalScene::gunPressed() {
    showScreen(WeaponMenu::create());
}

void SurvivalScene::characterPressed() {
    showScreen(AllyStore::create());
}

void SurvivalScene::backPressed() {
    Audio::playMenuSfx(menuSound);
    showScreen(ModeSelectScene::create());
}

void SurvivalScene::rolloBaskButtonPressed() {
    showScreen(Screens::createLayer("cameo:rollobask"));
}
