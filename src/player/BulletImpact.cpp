#include "player/BulletImpact.h"

#include "framework/GameSprite.h"

BulletImpact* BulletImpact::create() {
    return engine::createAutoreleased<BulletImpact>();
}

void BulletImpact::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_bullets", "bulletImpact", 6);
    // Leaving the last parent ended the animation and cleaned its callbacks up.
    sprite->setAnimationFinishedCallbackObject(this);
    sprite->scheduleUpdate();
}

void BulletImpact::animationEnd() {
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
