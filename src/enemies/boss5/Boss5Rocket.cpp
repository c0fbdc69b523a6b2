/*
 * Flies a missile whose heading turns by a fixed amount each step when it was launched off the
 * level. setDirection picks the turn, step applies it before EnemyBullet::step runs, and onRemove
 * leaves the burst.
 */
#include "enemies/boss5/Boss5Rocket.h"

#include "enemies/SmallExplosion.h"
#include "framework/GameSprite.h"

namespace {
constexpr float straight = 180;
constexpr float curl = 2;
} // namespace

Boss5Rocket* Boss5Rocket::create() {
    return engine::createAutoreleased<Boss5Rocket>();
}

bool Boss5Rocket::init() {
    if (!EnemyBullet::init()) return false;
    rocketState = STATE_ATTACKING;
    turnRate = 0;
    getGameSprite()->setSprite("sprite_bullets", "boss5Missile", 3);
    getGameSprite()->setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Boss5Rocket::setDirection(float d) {
    // The turn is added per step and not scaled by dt: launched at 170, the heading reaches 180
    // after five steps and keeps turning.
    if (d != straight) turnRate = d > straight ? -curl : curl;
    EnemyBullet::setDirection(d);
}

void Boss5Rocket::step(float dt) {
    if (rocketState == STATE_ATTACKING) {
        direction += turnRate;
        setRotation(direction);
    }
    if (hasHitPlayer && getParent() != nullptr) {
        removeFromPlay();
        return;
    }
    EnemyBullet::step(dt);
}

void Boss5Rocket::onRemove() {
    engine::Node* parent = getParent();
    SmallExplosion* burst = parent != nullptr ? SmallExplosion::create() : nullptr;
    if (burst == nullptr) return;
    burst->setPosition(getPosition());
    parent->addChild(burst, getLocalZOrder());
    burst->postConstruct();
}
