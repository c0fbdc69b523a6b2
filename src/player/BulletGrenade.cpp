/*
 * Flies straight until step finds the grenade low enough, then impact swaps it for a motionless
 * RocketExplosion that carries its strength. Direct hits end the same way.
 */
#include "player/BulletGrenade.h"

#include "framework/GameSprite.h"
#include "player/RocketExplosion.h"

BulletGrenade* BulletGrenade::create() {
    return engine::createAutoreleased<BulletGrenade>();
}

bool BulletGrenade::init() {
    if (!Bullet::init()) return false;
    getGameSprite()->setSprite("sprite_ingame", "bulletGrenadeLauncher", 1);
    return true;
}

void BulletGrenade::step(float dt) {
    engine::Vec2 p = getPosition();
    // With the default target x of 320, a grenade at x 330 flies on at height 95 and bursts at 85;
    // below 20 it bursts at any x.
    if ((p.x >= targetPosition.x && p.y < targetHeight) || p.y < groundHeight) {
        impact(nullptr);
        return;
    }
    Bullet::step(dt);
}

void BulletGrenade::impact(GameObject*) {
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    if (RocketExplosion* explosion = RocketExplosion::create()) {
        explosion->setPosition(getPosition() + explosionOffset());
        parent->addChild(explosion, getLocalZOrder());
        explosion->postConstruct();
        explosion->setSpeed(0);
        explosion->setStrength(getStrength());
    }
    leaveParent();
}
