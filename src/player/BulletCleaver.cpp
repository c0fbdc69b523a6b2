/*
 * Throws a spinning bullet that lodges in what it hits. The cleaver needs its parent before
 * postConstruct and setTargetPosition, because both read its world position. After impact hangs
 * the node under the target, the stuck flag stops its flight and further hits.
 */
#include "player/BulletCleaver.h"

#include "framework/GameSprite.h"
#include "state/Audio.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

engine::Vec2 worldPosition(const engine::Node* node) {
    engine::Node* parent = node->getParent();
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition())
                             : node->getPosition();
}

} // namespace

BulletCleaver* BulletCleaver::create() {
    return engine::createAutoreleased<BulletCleaver>();
}

void BulletCleaver::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_bullets", "bulletCleaver", 1);
    sprite->setOrigin({1, 3});
    sprite->setAnimationFinishedCallbackObject(nullptr);
    startPosition = worldPosition(this);
    stuck = false;
    Audio::playWeapon("sfx_cleaver_throw" + std::to_string(lrand48() % 3 + 1) + ".m4a");
}

void BulletCleaver::setTargetPosition(engine::Vec2 t) {
    targetPosition = t;
    // From (0, 110) to a target at (100, 50), rise is 50 and run is -100, so the heading comes to
    // about 31.6 degrees, sloping down to the right.
    engine::Vec2 w = worldPosition(this);
    float rise = w.y - t.y - 10;
    float run = w.x - t.x;
    // 22/7 stands in for pi, as the throws were tuned with; a target right on the cleaver gives
    // a level throw rather than no heading at all.
    float slope = run == 0 && rise == 0 ? 0.0f : std::atan(rise / run);
    setDirection(-slope * 180.0f * 7.0f / 22.0f + 5.0f);
}

void BulletCleaver::step(float dt) {
    if (stuck) return;
    // Only the drawn rotation turns; Bullet::step flies by direction, so the spin does not bend
    // the path.
    setRotation(getRotation() + rotationSpeed);
    Bullet::step(dt);
}

void BulletCleaver::impact(GameObject* target) {
    if (target == nullptr || stuck) return;
    engine::Vec2 offset = worldPosition(this) - worldPosition(target);
    // Holds the cleaver alive between losing the old parent's reference and gaining the target's.
    retain();
    removeFromParentAndCleanup(false);
    setPosition(offset + engine::Vec2(3, 0));
    setRotation(90);
    // Behind the target's own sprite.
    target->addChild(this, -1000);
    release();
    stuck = true;
    Audio::playWeapon("sfx_cleaver_hit.m4a");
}
