#include "player/BulletImpact.h"

#include "framework/GameSprite.h"

BulletImpact* BulletImpact::create() {
    return engine::createAutoreleased<BulletImpact>();
}

void BulletImpact::postConstruct() {
    getGameSprite()->setSprite("sprite_bullets", "bulletImpact", 6);
}

void BulletImpact::animationEnd() {
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
