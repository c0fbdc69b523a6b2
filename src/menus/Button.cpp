/*
 * Runs a button as a small state machine in which the state number is also the index of the frame
 * shown. A touch that starts on the button presses it; the release, wherever it happens, lifts it
 * and decides whether the action runs.
 */
#include "menus/Button.h"

#include "framework/GameSprite.h"

#include "engine/Touch.h"

Button* Button::create() {
    return engine::createAutoreleased<Button>();
}

Button* Button::addTo(engine::Node* parent, const std::string& sheet, const std::string& frame,
                      int z, std::function<void()> action) {
    Button* button = create();
    if (button == nullptr) return nullptr;
    button->setButtonSprite(sheet, frame);
    button->setCallback(std::move(action));
    parent->addChild(button, z);
    button->postConstruct();
    return button;
}

void Button::show(int newState) {
    state = newState;
    getGameSprite()->setFrameIndex(state);
}

void Button::setButtonSprite(const std::string& sheet, const std::string& frame) {
    if (getName() != frame) setName(frame);
    getGameSprite()->setSprite(sheet, frame, 3);
    // The three frames stand for states, so the animation must not advance by itself; show picks
    // the frame.
    getGameSprite()->setFps(0);
    // Puts the current state onto the new picture, so a disabled button still looks disabled.
    show(state);
}

void Button::setEnabled(bool enabled) {
    if (!enabled)
        show(STATE_DISABLED);
    else if (state == STATE_DISABLED)
        show(STATE_UP);
    else
        show(state);
}

bool Button::onTouchStart(engine::Touch*, engine::Event*) {
    if (state != STATE_DISABLED) show(STATE_PRESSED);
    return false;
}

bool Button::onGlobalTouchRelease(engine::Touch* touch, engine::Event*) {
    if (state != STATE_PRESSED) return false;
    engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    bool inside = getGameSprite()->getCollisionBox().containsPoint(p);
    show(STATE_UP);
    // The action may change screens or disable this button; it runs after the button is up.
    if (inside && callback) {
        // A copy is called, so the function stays alive if the action replaces the callback or
        // destroys this button.
        std::function<void()> action = callback;
        action();
    }
    return false;
}

void Button::activate() {
    if (state == STATE_DISABLED || !isVisible() || !callback) return;
    std::function<void()> action = callback;
    action();
}
