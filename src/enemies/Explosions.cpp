/*
 * Plays a blast, then moves it and sounds it again each time its animation ends; it never removes
 * itself.
 */
#include "enemies/Explosions.h"

#include "framework/GameSprite.h"
#include "state/Audio.h"

#include <cstdlib>

namespace {
constexpr int framesPerSecond = 30;
constexpr float blastScale = 2;
const std::string blastSound = "sfx_explode1.m4a";
} // namespace

Explosions* Explosions::create() {
    return engine::createAutoreleased<Explosions>();
}

bool Explosions::init() {
    if (!GameObject::init()) return false;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_explosions", "explosionB", 8);
    sprite->setFps(framesPerSecond);
    sprite->setScale(blastScale);
    Audio::playExplosion(blastSound);
    return true;
}

void Explosions::postConstruct() {
    // The owner must set the position before this call, as later blasts are placed from it.
    basePosition = getPosition();
}

void Explosions::animationEnd() {
    // The remainder by 51 gives 0 to 50 inclusive. Starting from basePosition each time keeps the
    // blasts from wandering off.
    setPosition(basePosition.x + static_cast<float>(lrand48() % (spread + 1)),
                basePosition.y + static_cast<float>(lrand48() % (spread + 1)));
    Audio::playExplosion(blastSound);
}
