/*
 * Lays out the options screen once and then drives it frame by frame. The sliders start from the
 * volumes held in Audio, and update copies their values back each frame, so a drag takes effect
 * without a change handler. The wipe button merely flips a flag; update turns it into the slide of
 * the confirmation and decides when its answers can be pressed. Building ends with one direct call
 * of update, so the sliders must hold their starting values by then.
 */
#include "menus/OptionsScene.h"

#include "app/Screens.h"
#include "framework/GameSprite.h"
#include "hud/NoticeLine.h"
#include "menus/Button.h"
#include "menus/CreditsScene.h"
#include "menus/MenuPicture.h"
#include "menus/ModeSelectScene.h"
#include "menus/Slider.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* sheet = "menu_options";
constexpr const char* menuSound = "sfx_options_eraseConfirm.m4a";

// A slider's place, measured from the panel's lower left corner, and the text above its bar.
struct SliderPlace {
    engine::Vec2 at;
    const char* caption;
};
// The order is that of MASTER, MUSIC, DIALOGUE and EXPLOSIONS and of the volumes array in
// onCreate; moving an entry in one place alone would tie a caption to the wrong volume.
constexpr SliderPlace sliderPlaces[] = {
    {{132, 109}, "Master Volume"},
    {{132, 79}, "Music"},
    {{132, 49}, "Dialogue"},
    {{132, 19}, "Explosions"},
};
// Added to the slider's position: the bar at 132, 109 in the panel gets its caption at 107, 112.
constexpr engine::Vec2 captionOffset{-25, 3};
// Wide enough that "Master Volume" stays on one line above its bar.
constexpr float captionWidth = 130;
constexpr int answerZOrder = 1;
constexpr float answerMargin = 4;
// The line that confirms a wipe, this far below the top of the screen.
constexpr const char* wipedText = "Save wiped: a new game starts";
constexpr float noticeDrop = 16;

} // namespace

OptionsScene* OptionsScene::create() {
    return engine::createAutoreleased<OptionsScene>();
}

void OptionsScene::onCreate() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = visible.width;
    float h = visible.height;

    if (engine::Sprite* backdrop = menuPicture("menu_careerMenu", "background")) {
        backdrop->setAnchorPoint({0, 0});
        backdrop->setPosition(0, 0);
        addChild(backdrop);
    }
    // The panel's lower left corner, from which the sliders and the credits and wipe buttons are
    // placed. A 300 by 200 panel on a 480 by 320 screen gives 90, 60.
    engine::Vec2 p;
    if (engine::Sprite* panel = menuPicture(sheet, "optionsUiBackground")) {
        engine::Size size = panel->getContentSize();
        p = {w / 2 - size.width / 2, h / 2 - size.height / 2};
        panel->setAnchorPoint({0, 0});
        panel->setPosition(p);
        addChild(panel, panelZOrder);
    }

    creditsButton = Button::addTo(this, sheet, "optionsCreditsButton", controlsZOrder,
                                  [this] { creditsPressed(); });
    if (creditsButton != nullptr) creditsButton->setPosition(p + engine::Vec2(10, 109));
    wipeButton = Button::addTo(this, sheet, "optionsWipeSaveButton", controlsZOrder,
                               [this] { wipeSavePressed(); });
    if (wipeButton != nullptr) {
        wipeButton->setPosition(p + engine::Vec2(10, 65));
        engine::Size wipe = wipeButton->getGameSprite()->getContentSize();
        // The confirmation waits hidden behind the wipe button and slides out below it.
        confirmation = GameObject::create();
        if (confirmation != nullptr) {
            confirmation->getGameSprite()->setSprite(sheet, "optionsWipeSaveConfirm", 1);
            engine::Size panel = confirmation->getGameSprite()->getContentSize();
            // The origin is the middle of the panel's top edge, so the answers lie at negative y,
            // and at the start the panel's top edge is level with that of the wipe button.
            confirmation->getGameSprite()->setOrigin({panel.width / 2, panel.height});
            confirmation->setPosition(wipe.width / 2, wipe.height);
            wipeButton->addChild(confirmation, confirmZOrder);
            confirmation->postConstruct();
            // The answers lie on the panel's picture, not under it.
            yesButton = Button::addTo(confirmation, sheet, "optionsWipeSaveYesButton", answerZOrder,
                                      [this] { doWipeSave(); });
            noButton = Button::addTo(confirmation, sheet, "optionsWipeSaveNoButton", answerZOrder,
                                     [this] { wipeSavePressed(); });
            // Side by side with a gap between them, low on the panel: its top stays under the
            // wipe button even when the panel is out.
            if (yesButton != nullptr) {
                // With answers 30 wide on a panel 60 high, Yes goes to x -60 and No to x 30, both
                // at y -56, which is 4 above the panel's lower edge.
                engine::Size yes = yesButton->getGameSprite()->getContentSize();
                float y = answerMargin - panel.height;
                yesButton->setPosition(-2 * yes.width, y);
                if (noButton != nullptr) noButton->setPosition(yes.width, y);
            }
        }
    }

    backButton = Button::addTo(this, "menu_midWave", "midWaveBackButton", controlsZOrder,
                               [this] { backPressed(); });
    if (backButton != nullptr && wipeButton != nullptr) {
        float wipeWidth = wipeButton->getGameSprite()->getContentSize().width;
        float backWidth = backButton->getGameSprite()->getContentSize().width;
        // Centres the back button on the wipe button: with that one at x 100 and 80 wide, a back
        // button 40 wide goes to 100 + 40 - 20 = 120.
        backButton->setPosition(wipeButton->getPositionX() + wipeWidth / 2 - backWidth / 2,
                                p.y + 10);
    }

    const float volumes[] = {Audio::masterVolume, Audio::backgroundBaseVolume,
                             Audio::dialogueBaseVolume, Audio::explosionBaseVolume};
    for (std::size_t i = 0; i < sliders.size(); ++i) {
        Slider* slider = Slider::create();
        // A slider that can't be made leaves its entry null, which update skips; the others are
        // still built.
        if (slider == nullptr) continue;
        slider->setContinuous(true);
        slider->setPosition(p + sliderPlaces[i].at);
        addChild(slider, controlsZOrder);
        slider->postConstruct();
        slider->setWidth(sliderWidth);
        slider->setHeight(sliderHeight);
        // Must come before the first update, which would otherwise write the slider's initial
        // value over the stored volume.
        slider->setValue(volumes[i]);
        sliders[i] = slider;
        engine::Label* caption =
            engine::Label::createWithTTF(sliderPlaces[i].caption, "font_taileb.ttf", 12,
                                         engine::TextHAlignment::LEFT, captionWidth);
        if (caption == nullptr) continue;
        caption->setAnchorPoint({0, 0});
        caption->setPosition(slider->getPosition() + captionOffset);
        addChild(caption, controlsZOrder);
    }

    if (Button* hidden = Button::addTo(this, sheet, "fizzleBopButton", controlsZOrder,
                                       [this] { fizzleBopPressed(); })) {
        engine::Size size = hidden->getGameSprite()->getContentSize();
        hidden->setPosition(w - size.width, h - size.height);
        hidden->getGameSprite()->setOpacity(hiddenButtonOpacity);
    }

    // Music that already plays is left alone, so coming from the title doesn't start its track
    // again.
    if (!Audio::isPlayingBackground()) Audio::playBackground("music_titlescreen.m4a");
    scheduleUpdate();
    // Run once by hand so that the answers are disabled before the first frame.
    update(0);
}

void OptionsScene::update(float) {
    if (confirmation != nullptr && wipeButton != nullptr) {
        float y = confirmation->getPositionY();
        float hidden = wipeButton->getGameSprite()->getContentSize().height;
        if (confirmationRequested) {
            // Stops exactly at confirmOpenY: from y 40, eleven steps of 3 lead to 7, and the
            // twelfth gives max(4, 5) = 5. The answers become ready in that same frame, not while
            // the panel is still moving.
            if (y > confirmOpenY) y = std::max(y - confirmSpeed, confirmOpenY);
            buttonsReady = y <= confirmOpenY;
        } else {
            // The answers go dead in the first closing frame, so a wipe can't be confirmed on a
            // panel that is sliding away.
            buttonsReady = false;
            if (y < hidden) y = std::min(y + confirmSpeed, hidden);
        }
        confirmation->setPositionY(y);
    }
    for (Button* button : {yesButton, noButton})
        if (button != nullptr) button->setEnabled(buttonsReady);

    // The sliders have the last word while this screen runs: a volume changed elsewhere is
    // overwritten in the next frame. Master and music go through setters, whereas dialogue and
    // explosions are written straight to their fields.
    if (Slider* master = sliders[MASTER]) Audio::setMasterVolume(master->getValue());
    if (Slider* music = sliders[MUSIC]) Audio::setBackgroundVolume(music->getValue());
    if (Slider* dialogue = sliders[DIALOGUE]) Audio::dialogueBaseVolume = dialogue->getValue();
    if (Slider* explosions = sliders[EXPLOSIONS])
        Audio::explosionBaseVolume = explosions->getValue();
}

void OptionsScene::creditsPressed() {
    Audio::playMenuSfx(menuSound);
    // Set before the credits screen is created, so the value is there whenever that screen reads
    // it.
    CreditsScene::previousScene = CreditsScene::OPTIONS;
    showScreen(CreditsScene::create());
}

// Serves both the wipe button and the No answer. As it flips the flag, a press during the slide
// turns the panel round from where it is.
void OptionsScene::wipeSavePressed() {
    Audio::playMenuSfx(menuSound);
    confirmationRequested = !confirmationRequested;
}

void OptionsScene::doWipeSave() {
    GameState::getInstance()->deleteSave();
    Audio::playMenuSfx("sfx_gamestate_erase.m4a");
    // Sends the panel back and disables the answers, so another wipe has to go through the
    // confirmation again.
    confirmationRequested = false;
    // Nothing else on this screen changes with a wipe, so a line says that it happened.
    NoticeLine::show(this, wipedText,
                     engine::Director::getInstance()->getVisibleSize().height - noticeDrop);
}

void OptionsScene::backPressed() {
    // Of the handlers here only this one saves. The volumes need no copying first, as update has
    // already put them into Audio.
    GameState::getInstance()->save();
    ModeSelectScene::fromOptions = true;
    Audio::playMenuSfx(menuSound);
    showScreen(ModeSelectScene::create());
}

void OptionsScene::fizzleBopPressed() {
    showScreen(Screens::createLayer("cameo:fizzlebop"));
}
