/*
 * Flies a shot and lets the same object be used again. addToParent puts it under a node with a
 * fresh shot id, update steps it through stepUnlessPaused, and a hit or the screen edge takes it
 * out of play. Shot ids and the lifetime count are shared by all bullets, so other code can spot a
 * new flight or a changed set of objects.
 */
#include "player/Bullet.h"

#include "framework/GameSprite.h"
#include "framework/SpriteData.h"
#include "framework/VisualConstants.h"
#include "player/BulletImpact.h"
#include "player/BulletPool.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

#include <cmath>
#include <numbers>

namespace {
uint64_t nextShotId = 1;
} // namespace

Bullet* Bullet::create() {
    return engine::createAutoreleased<Bullet>();
}
Bullet* Bullet::create(float direction) {
    return engine::createAutoreleased<Bullet>(direction);
}

Bullet::Bullet() {
    ++lifetimeCount;
}

Bullet::~Bullet() {
    // Counting up here too means that freeing one bullet and making another never brings back an
    // earlier count.
    ++lifetimeCount;
}

bool Bullet::init() {
    if (!GameObject::init()) return false;
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_ingame", "bulletBasic", 1);
    sprite->setCollisionBox(engine::Rect(0, 0, 4, 4));
    sprite->setAnchorPoint({0, 0.5f});
    newShot();
    scheduleUpdate();
    return true;
}

bool Bullet::init(float d) {
    if (!init()) return false;
    setDirection(d);
    return true;
}

void Bullet::newShot() {
    // init takes an id and addToParent takes another, so the first bullet made is 1 and flies as 2
    // once added. Gaps do no harm, as ids need only differ.
    shotId = nextShotId++;
}

void Bullet::leaveParent() {
    // Cleared before the removal, which can drop the last reference and free the bullet.
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}

void Bullet::impact(GameObject*) {
    // The burst needs the bullet's parent, position and depth, so it is placed before leaveParent.
    if (engine::Node* parent = getParent()) {
        BulletImpact* burst = BulletPool::getInstance()->getBurst();
        burst->setPosition(getPosition());
        parent->addChild(burst, getLocalZOrder());
        burst->postConstruct();
    }
    if (!isPenetrating()) leaveParent();
}

void Bullet::onRemove() {
    static const SpriteData plain{"sprite_bullets", "basic", 1};
    static const std::string plainFirstFrame = "basic1";
    penetrating = false;
    showSprite(plain, plainFirstFrame);
}

void Bullet::setDirection(float d) {
    direction = d;
    setRotation(d);
}

void Bullet::addToParent(engine::Node* node, int z) {
    // This comes before the null check, so passing a null node simply takes the bullet out of
    // play.
    if (getParent() != nullptr) leaveParent();
    if (node == nullptr) return;
    node->addChild(this, z);
    scheduleUpdate();
    // Leaving a parent cleaned the sprite's callbacks up too; its animation must run again.
    getGameSprite()->scheduleUpdate();
    newShot();
}

void Bullet::showSprite(const SpriteData& look, const std::string& firstFrameName) {
    GameSprite* sprite = getGameSprite();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Frame count and first frame together stand for the whole animation. The name is checked for
    // presence before it is fetched.
    bool alreadyShown = sprite->getNumberOfFrames() == look.frameCount &&
                        cache->hasSpriteFrame(firstFrameName) &&
                        sprite->getSpriteFrame() == cache->getSpriteFrameByName(firstFrameName);
    if (!alreadyShown) {
        sprite->setSprite(look);
        return;
    }
    // What setSprite resets besides the frame list.
    sprite->setFrameIndex(0);
    sprite->setAnchorPoint({0, 0});
    sprite->setFps(VisualConstants::defaultSpriteFramesPerSecond);
    sprite->setCollisionBox(sprite->getBoundingBox());
    sprite->setOrigin(sprite->getOrigin());
}

void Bullet::update(float dt) {
    stepUnlessPaused(dt);
}

void Bullet::step(float) {
    // Headings run clockwise but cos and sin take counterclockwise angles, hence the minus:
    // direction 90 at speed 4 moves the bullet 4 points straight down.
    float radians = -direction * std::numbers::pi_v<float> / 180.0f;
    engine::Vec2 p = getPosition();
    setPosition(p.x + std::cos(radians) * speed, p.y + std::sin(radians) * speed);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float x = getPositionX();
    float y = getPositionY();
    if (x > visible.width || y < 0 || y > visible.height) {
        onRemove();
        leaveParent();
    }
}
