/*
 * Flies a boss's shot along its heading and settles its end. step moves it first, then checks the
 * screen edges, the hit on the party and the left limit, and last looks for player bullets. The
 * collision box is refitted before that search so that it matches the new place. Once
 * removeFromPlay has run, step must not go on using the bullet.
 */
#include "enemies/EnemyBullet.h"

#include "enemies/Enemy.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/Bullet.h"
#include "state/GameState.h"

#include "engine/Director.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr engine::Rect collisionBox{0, 0, 4, 4};
} // namespace

EnemyBullet* EnemyBullet::create() {
    return engine::createAutoreleased<EnemyBullet>();
}

EnemyBullet* EnemyBullet::create(float d) {
    EnemyBullet* bullet = create();
    if (bullet != nullptr) bullet->setDirection(d);
    return bullet;
}

bool EnemyBullet::init() {
    if (!GameObject::init()) return false;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_ingame", "bulletBasic", 1);
    sprite->setCollisionBox(collisionBox);
    sprite->setAnchorPoint({0, 0.5f});
    strength = 100;
    speed = 4;
    scheduleUpdate();
    return true;
}

bool EnemyBullet::init(float d) {
    if (!init()) return false;
    setDirection(d);
    return true;
}

void EnemyBullet::setDirection(float d) {
    direction = d;
    setRotation(d);
}

void EnemyBullet::addToParent(engine::Node* node, int z) {
    if (getParent() != nullptr) removeFromParent();
    if (node == nullptr) return;
    node->addChild(this, z);
    scheduleUpdate();
}

void EnemyBullet::impact(GameObject*) {
    if (!isPenetrating()) removeFromPlay();
}

void EnemyBullet::onRemove() {
    penetrating = false;
    getGameSprite()->setSprite("sprite_bullets", "basic", 1);
}

void EnemyBullet::removeFromPlay() {
    onRemove();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    // Comes last, because leaving the parent may drop the last reference to the bullet.
    removeFromParent();
}

void EnemyBullet::fitCollisionBox() {
    // Boxes are compared by their lower-left corners taken to the screen, unturned; a bullet
    // flying left would otherwise be looked for beside itself.
    GameSprite* sprite = getGameSprite();
    engine::Size size = sprite->getContentSize();
    const engine::Vec2 corners[] = {
        {0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    // The box spans the smallest and largest screen coordinates of the four turned corners. A 10
    // by 4 sprite turned 180 degrees with its anchor at (50, 50) covers 40 to 50 across and 48 to
    // 52 up, so low is (40, 48).
    engine::Vec2 low = sprite->convertToWorldSpace(corners[0]);
    engine::Vec2 high = low;
    for (engine::Vec2 corner : corners) {
        engine::Vec2 at = sprite->convertToWorldSpace(corner);
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    sprite->setCollisionBox({sprite->convertToNodeSpace(low), {high.x - low.x, high.y - low.y}});
}

void EnemyBullet::update(float dt) {
    stepUnlessPaused(dt);
}

void EnemyBullet::step(float) {
    // Headings run clockwise and the maths counter-clockwise, hence the minus: 90 flies down, and
    // 180 moves 4 to the left per step at the default speed.
    float radians = -direction * std::numbers::pi_v<float> / 180.0f;
    setPosition(getPositionX() + std::cos(radians) * speed,
                getPositionY() + std::sin(radians) * speed);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float x = getPositionX();
    float y = getPositionY();
    // The left side is missing here because it has its own limit below, after the hit on the
    // party.
    if (x > visible.width || y < 0 || y > visible.height) {
        removeFromPlay();
        return;
    }
    // The test holds from Tom's column leftwards, so a bullet that passes high can still hit if it
    // sinks below 100 before leaving. The flag keeps it to one hit as it flies on.
    if (!hasHitPlayer && x < VisualConstants::tomPosition.x + hitReach && y < hitHeight) {
        hasHitPlayer = true;
        Enemy::dealDamageToPlayer(strength);
    }
    if (x < leaveX) {
        removeFromPlay();
        return;
    }
    fitCollisionBox();
    // The first player bullet that meets it bursts on it and takes it out.
    bool shotDown = false;
    // Keeps the bullet alive through the callbacks and the removal, until the release below.
    retain();
    playerFire.forEachHit(this, [&](Bullet& bullet) {
        // Further player bullets touching it in the same step are not used up.
        if (shotDown) return;
        shotDown = true;
        bullet.impact(this);
    });
    // The impact may already have taken it out of the tree.
    if (shotDown && getParent() != nullptr) removeFromPlay();
    release();
}
