/*
 * Shows the rescued figure for a moment, blinks it and removes it, driven by its own scheduled
 * update.
 */
#include "enemies/EnemyHeadCatZombieSaved.h"

#include "framework/GameSprite.h"
#include "state/GameState.h"

void EnemyHeadCatZombieSaved::postConstruct() {
    blinking = false;
    timer = 0;
    toggleCount = 0;
    scheduleUpdate();
}

void EnemyHeadCatZombieSaved::update(float dt) {
    GameState* game = GameState::getInstance();
    if (game->paused) return;
    // Moving with the scroll keeps the figure fixed to its spot on the street.
    setPositionX(getPositionX() - game->scrollSpeed);
    timer += dt;
    if (!blinking) {
        if (timer >= standTime) {
            blinking = true;
            toggle();
        }
    } else if (timer >= blinkTime) {
        toggle();
    }
}

void EnemyHeadCatZombieSaved::toggle() {
    // The first toggle comes at about 0.6 s and the rest 0.1 s apart, so the seventh call, near
    // 1.2 s, removes the figure.
    if (toggleCount == toggles) {
        unscheduleUpdate();
        getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        removeFromParent();
        return;
    }
    timer = 0;
    setVisible(!isVisible());
    ++toggleCount;
}
