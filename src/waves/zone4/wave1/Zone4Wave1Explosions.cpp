/*
 * Each blast lays at most one successor beside itself and is removed when its own animation ends,
 * so position and direction are all that passes along the chain.
 */
#include "waves/zone4/wave1/Zone4Wave1Explosions.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "state/Audio.h"

Zone4Wave1Explosions* Zone4Wave1Explosions::create() {
    return engine::createAutoreleased<Zone4Wave1Explosions>();
}

void Zone4Wave1Explosions::postConstruct() {
    direction = 1;
    timer = 0;
    spawnedNext = false;
    getGameSprite()->setSprite("sprite_explosions", "explosionB", 9);
    Audio::playExplosion("sfx_explode3.m4a");
    scheduleUpdate();
}

// Time past the delay is dropped, so a long frame still lays only one blast.
void Zone4Wave1Explosions::update(float dt) {
    if (spawnedNext) return;
    timer += dt;
    if (timer < spawnDelay) return;

    engine::Vec2 p = getPosition();
    float height = getGameSprite()->getBoundingBox().size.height;
    engine::Vec2 next;
    if (direction == 1 && p.y + height <= VisualConstants::gameHeight) {
        next = {p.x, p.y + spacing};
    } else if (direction == -1 && VisualConstants::powerupBarPosition.y <= p.y) {
        next = {p.x, p.y - spacing};
    } else if (p.x <= lastX) {
        // A blast at x = 100 still gets here and lays one more at 110.
        next = {p.x + spacing, p.y};
    } else {
        spawnedNext = true; // the chain has run its course
        return;
    }
    Zone4Wave1Explosions* blast = create();
    blast->setPosition(next);
    getParent()->addChild(blast, getLocalZOrder());
    blast->postConstruct();
    // Must follow postConstruct, which resets direction to 1; otherwise a downward chain would
    // turn upward.
    blast->setDirection(direction);
    spawnedNext = true;
}

void Zone4Wave1Explosions::animationEnd() {
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
