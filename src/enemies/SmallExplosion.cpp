/*
 * Plays a burst once: postConstruct() registers the object for the sprite's animation-finished
 * callback, and animationEnd() takes it out of the tree.
 */
#include "enemies/SmallExplosion.h"

#include "framework/GameSprite.h"

SmallExplosion* SmallExplosion::create() {
    return engine::createAutoreleased<SmallExplosion>();
}

void SmallExplosion::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_explosions", "explosionB", 9);
    sprite->setAnchorPoint({0.5f, 0.5f});
    sprite->setAnimationFinishedCallbackObject(this);
}

void SmallExplosion::animationEnd() {
    // Cleared first, so the sprite no longer points at an object that is leaving.
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
