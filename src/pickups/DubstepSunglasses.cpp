#include "pickups/DubstepSunglasses.h"

#include "allies/psychic/PsychicPlayable.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "pickups/PowerupShow.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <iterator>

namespace {

constexpr int dropFrames = 16;

// The eyes of the character the player is playing: Tom in career, the chosen one in survival.
engine::Vec2 eyesOfPlayer() {
    const GameState* state = GameState::getInstance();
    int id = state->gameMode == GameState::MODE_SURVIVAL ? state->survivalCharacterId : 0;
    if (id < 0 || id >= GameState::allySlots) id = 0;
    engine::Vec2 eyes = DubstepSunglasses::allyEyePositions[id];
    if (id != PsychicPlayable::ALLY_ID) return eyes;
    // Bhavani bobs as she floats; the glasses follow her head.
    static constexpr float bob[8] = {0, -2, -3, -2, 0, 2, 3, 2};
    int frame = PsychicPlayable::frameIndex;
    if (frame >= 0 && frame < 8) eyes.y += bob[frame];
    return eyes;
}

} // namespace

static_assert(std::size(DubstepSunglasses::allyEyePositions) == GameState::allySlots);

void DubstepSunglasses::postConstruct() {
    timer = 0;
    state = STATE_ANIMATION;
    GameState::getInstance()->powerupPlaying = true;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_powerup", "dubstepSunglasses", dropFrames);
    sprite->setPlayWhenPaused(true);
    sprite->setAnimationFinishedCallbackObject(this);
    Audio::playExplosion("sfx_dubstepSunglasses.m4a");
    setPosition(VisualConstants::tomPosition - glassesPosition + eyesOfPlayer());
    // The sunglasses leave the bar's buttons to the pause.
    PowerupShow::begin(false, true);
    scheduleUpdate();
}

void DubstepSunglasses::animationEnd() {
    getGameSprite()->setFps(0);
    state = STATE_PAUSE;
}

void DubstepSunglasses::update(float dt) {
    if (state != STATE_PAUSE) return;
    timer += dt;
    if (timer < pauseAfterAnimation) return;
    PowerupShow::end(true);
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    unscheduleUpdate();
    removeFromParent();
}
