/*
 * Draws the pause screen over the frozen frame, in two forms: a bare hint when the game is in the
 * background, and a hint with two buttons when the player paused. postConstruct() builds both
 * forms once and leaves them hidden; the show methods then only swap the text, the buttons' state
 * and the callbacks. Positions are measured from the middle of the screen, where the node stands.
 */
#include "hud/PauseOverlay.h"

#include "menus/Button.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace {

constexpr const char* buttonSheet = "sprite_ingame";
constexpr const char* titleFont = "font_taileb.ttf";
constexpr const char* hintFont = "font_taile.ttf";
constexpr float titleSize = 24;
constexpr float hintSize = 12;
// Dark enough that the frozen frame reads as held, light enough to see where the wave stands.
constexpr engine::Color4B dim{0, 0, 0, 150};
// A darker band behind the words, so they read over whatever the wave had up (its start banner).
constexpr engine::Color4B band{0, 0, 0, 200};
constexpr float titleRise = 30;
constexpr float hintRise = 6;
// The band runs from 6 - 10 = -4 up to 30 + 20 = 50, which takes in both lines of text and ends
// above the buttons.
constexpr float bandBottom = hintRise - 10;
constexpr float bandTop = titleRise + 20;
constexpr float buttonDrop = -30;
constexpr float buttonHeight = 22;
// Resume left of the middle, the map right of it, with a gap between.
constexpr float buttonGap = 10;
// Must match the width of the resume picture, as it is what places that button left of the gap.
constexpr float buttonWidth = 70;

constexpr const char* backgroundHint = "Click the window to carry on";
constexpr const char* playerHint = "Esc or RESUME to carry on";

} // namespace

PauseOverlay* PauseOverlay::create() {
    return engine::createAutoreleased<PauseOverlay>();
}

void PauseOverlay::postConstruct() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    setPosition(visible.width / 2, visible.height / 2);
    title = engine::Label::createWithTTF("Paused", titleFont, titleSize,
                                         engine::TextHAlignment::CENTER);
    if (title != nullptr) {
        title->setPosition(0, titleRise);
        addChild(title);
    }
    hint = engine::Label::createWithTTF(playerHint, hintFont, hintSize,
                                        engine::TextHAlignment::CENTER);
    if (hint != nullptr) {
        hint->setPosition(0, hintRise);
        addChild(hint);
    }
    // The callback is looked up at the press, not now, so showForPlayer() can supply a new one
    // each time. An empty one makes the press do nothing.
    resumeButton = Button::addTo(this, buttonSheet, "resumeButton", 1, [this] {
        if (forPlayer && onResume) onResume();
    });
    // Resume starts at x = -5 - 70 = -75 and the other button at 5, which leaves the gap from -5
    // to 5.
    if (resumeButton != nullptr)
        resumeButton->setPosition(-buttonGap / 2 - buttonWidth, buttonDrop - buttonHeight / 2);
    leaveButton = Button::addTo(this, buttonSheet, "backToMapButton", 1, [this] {
        if (forPlayer && onLeave) onLeave();
    });
    if (leaveButton != nullptr)
        leaveButton->setPosition(buttonGap / 2, buttonDrop - buttonHeight / 2);
    // Starts hidden, with both buttons disabled, until one of the show methods is called.
    hide();
}

void PauseOverlay::show(const char* text, bool withButton) {
    if (hint != nullptr) hint->setString(text);
    // Either button may be null if it could not be made; the overlay then works without it.
    for (Button* button : {resumeButton, leaveButton}) {
        if (button == nullptr) continue;
        button->setVisible(withButton);
        button->setEnabled(withButton);
    }
    setVisible(true);
}

void PauseOverlay::setLeavePicture(const char* frame) {
    // The frame has to be on the in-game sheet, like the picture it replaces.
    if (leaveButton != nullptr) leaveButton->setButtonSprite(buttonSheet, frame);
}

void PauseOverlay::showForBackground() {
    show(backgroundHint, false);
}

void PauseOverlay::showForPlayer(std::function<void()> resume, std::function<void()> leave) {
    forPlayer = true;
    onResume = std::move(resume);
    onLeave = std::move(leave);
    show(playerHint, true);
}

// The callbacks are kept, but with forPlayer false a press no longer reaches them. The buttons are
// only disabled here, and show() sets their visibility again.
void PauseOverlay::hide() {
    forPlayer = false;
    setVisible(false);
    for (Button* button : {resumeButton, leaveButton})
        if (button != nullptr) button->setEnabled(false);
}

void PauseOverlay::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The node stands in the middle, so the rectangle starts at minus its position: (-240, -160)
    // on a 480 by 320 screen.
    renderer.drawRect(engine::Rect(-getPositionX(), -getPositionY(), visible.width, visible.height),
                      dim, nodeToWorld);
    // Drawn after the dimming and on top of it, so the strip behind the words comes out darker
    // than the rest.
    renderer.drawRect(
        engine::Rect(-getPositionX(), bandBottom, visible.width, bandTop - bandBottom), band,
        nodeToWorld);
}
