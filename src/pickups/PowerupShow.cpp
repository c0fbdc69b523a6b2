/*
 * Brackets a full-screen powerup by setting shared GameState flags in begin and clearing them in
 * end. The calls must pair up, since the world stays paused until end runs.
 */
#include "pickups/PowerupShow.h"

#include "enemies/Enemy.h"
#include "framework/GameArea.h"
#include "state/Audio.h"
#include "state/GameState.h"

void PowerupShow::begin(bool holdButtons, bool pauseMusic) {
    GameState* state = GameState::getInstance();
    if (holdButtons) state->powerupButtonsEnabled = false;
    state->paused = true;
    state->powerupPlaying = true;
    if (pauseMusic) Audio::pauseBackground();
}

void PowerupShow::end(bool resumeMusic) {
    // Only the enemies on the street now: cats that come later are not touched.
    for (Enemy* enemy : GameArea::getCurrentEnemies())
        enemy->dealDamage(strength);
    GameState* state = GameState::getInstance();
    state->paused = false;
    // Set even when begin was told not to hold the buttons.
    state->powerupButtonsEnabled = true;
    state->powerupPlaying = false;
    if (resumeMusic) Audio::resumeBackground();
}
