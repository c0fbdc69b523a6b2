/*
 * Moves the top credits picture once per frame by a speed in points per call, not per second.
 * Touch events only switch dragging on and off; update reads the finger's place from GameState and
 * works out the movement.
 */
#include "menus/CreditScrollController.h"

#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

#include <cmath>

CreditScrollController* CreditScrollController::create() {
    return engine::createAutoreleased<CreditScrollController>();
}

void CreditScrollController::postConstruct() {
    scheduleUpdate();
}

bool CreditScrollController::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    const GameState* state = GameState::getInstance();
    dragging = true;
    // 3 is already past the initial delay of 1.5, so update skips the waiting branch from now on.
    delayTimer = delayAfterTouch;
    lastTouch = {state->lastTouchX, state->lastTouchY};
    return false;
}

bool CreditScrollController::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    dragging = false;
    return false;
}

// Menus run with the world standing still, so the credits move in the engine's frame callback.
void CreditScrollController::update(float dt) {
    if (credits == nullptr) return;
    float y = credits->getPositionY();
    if (dragging) {
        const GameState* state = GameState::getInstance();
        speed = state->lastTouchY - lastTouch.y;
        lastTouch = {state->lastTouchX, state->lastTouchY};
        y += speed;
    } else if (delayTimer < initialDelay) {
        delayTimer += dt;
    } else {
        // A flick of 2 gives 1.67, 1.39, 1.16, then 0.96, which truncates to 0 and becomes the
        // steady 0.4.
        speed /= coastDamping;
        if (std::trunc(speed) == 0) speed = autoScrollSpeed;
        y += speed;
    }
    float h = engine::Director::getInstance()->getVisibleSize().height;
    if (y - 2 > creditsHeight)
        y = creditsHeight + 2;
    else if (y < h)
        y = h;
    credits->setPositionY(y);
}
