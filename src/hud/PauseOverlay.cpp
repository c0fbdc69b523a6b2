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
constexpr float titleRise = 30;
constexpr float hintRise = 6;
constexpr float buttonDrop = -30;
constexpr float buttonWidth = 70;
constexpr float buttonHeight = 22;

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
    resumeButton = Button::addTo(this, buttonSheet, "resumeButton", 1, [this] {
        if (forPlayer && onResume) onResume();
    });
    if (resumeButton != nullptr)
        resumeButton->setPosition(-buttonWidth / 2, buttonDrop - buttonHeight / 2);
    hide();
}

void PauseOverlay::show(const char* text, bool withButton) {
    if (hint != nullptr) hint->setString(text);
    if (resumeButton != nullptr) {
        resumeButton->setVisible(withButton);
        resumeButton->setEnabled(withButton);
    }
    setVisible(true);
}

void PauseOverlay::showForBackground() {
    show(backgroundHint, false);
}

void PauseOverlay::showForPlayer(std::function<void()> resume) {
    forPlayer = true;
    onResume = std::move(resume);
    show(playerHint, true);
}

void PauseOverlay::hide() {
    forPlayer = false;
    setVisible(false);
    if (resumeButton != nullptr) resumeButton->setEnabled(false);
}

void PauseOverlay::draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    renderer.drawRect(engine::Rect(-getPositionX(), -getPositionY(), visible.width, visible.height),
                      dim, nodeToWorld);
}
