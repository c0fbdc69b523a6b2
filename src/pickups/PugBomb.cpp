/*
 * Plays the pug's run as a self-contained show: postConstruct freezes the world and starts the
 * sprite, update moves it and times the sounds, and reaching targetX deals the damage, flashes and
 * removes the object.
 */
#include "pickups/PugBomb.h"

#include "framework/GameSprite.h"
#include "pickups/FlashExplosion.h"
#include "pickups/PowerupShow.h"
#include "state/Audio.h"

namespace {
constexpr const char* bark = "sfx_pugBomb_bark.m4a";
constexpr const char* pant = "sfx_pugBomb_pant.m4a";
constexpr int runFrames = 7;
} // namespace

void PugBomb::postConstruct() {
    PowerupShow::begin(true, false);
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_powerup", "pugBomb", runFrames);
    sprite->setPlayWhenPaused(true);
    Audio::playDialogue(bark);
    setLocalZOrder(static_cast<int>(depthBase - getPositionY()));
    scheduleUpdate();
}

void PugBomb::update(float dt) {
    setPositionX(getPositionX() + speed);
    // The timer is not reset after a pant, so the thresholds of 0.4, 1.2 and 3.6 seconds all count
    // from the start of the run.
    if (pantTimer < pantInterval) pantTimer += dt;
    if (pantTimer >= pantInterval && pantTimer < 2 * pantInterval) {
        pantInterval *= pantSlowdown;
        Audio::playDialogue(pant);
    }
    barkTimer += dt;
    if (barkTimer >= barkInterval) {
        Audio::playDialogue(bark);
        barkTimer = 0;
        barkInterval = barkRepeat;
    }
    if (getPositionX() < targetX) return;
    PowerupShow::end(false);
    FlashExplosion::flashScreen();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    unscheduleUpdate();
    removeFromParent();
}
