/*
 * Lends out bullets and bursts from two fixed rings, filled once in init and walked by counters
 * that wrap. A shot takes a bullet through getBullet, which clears what the last flight left on it
 * and dresses it for the weapon, while getBurst first pulls its burst out of the scene. The
 * objects are lent, not given: the pool holds a reference to each until its destructor runs.
 */
#include "player/BulletPool.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "player/BulletImpact.h"

BulletPool* BulletPool::getInstance() {
    if (instance == nullptr) {
        instance = engine::createAutoreleased<BulletPool>();
        // The pool's own reference, never given back: scene changes must not free it.
        if (instance != nullptr) instance->retain();
    }
    return instance;
}

// A failure part-way returns false and leaves the later slots null, which is why the destructor
// tests each slot.
bool BulletPool::init() {
    if (!GameObject::init()) return false;
    for (Bullet*& bullet : bullets) {
        bullet = Bullet::create();
        if (bullet == nullptr) return false;
        bullet->retain();
    }
    for (BulletImpact*& burst : bursts) {
        burst = BulletImpact::create();
        if (burst == nullptr) return false;
        burst->retain();
    }
    for (int id = 0; id < WeaponData::weaponCount; ++id)
        firstFrameNames[id] = std::string(WeaponData::weaponData[id].bulletSprite.baseName) + "1";
    return true;
}

BulletPool::~BulletPool() {
    for (Bullet* bullet : bullets)
        if (bullet != nullptr) bullet->release();
    for (BulletImpact* burst : bursts)
        if (burst != nullptr) burst->release();
    if (instance == this) instance = nullptr;
}

Bullet* BulletPool::getBullet(int weaponId) {
    Bullet* bullet = bullets[nextIndex];
    // After index 199 comes 0, so the same bullet is handed out again 200 shots later.
    nextIndex = (nextIndex + 1) % poolSize;
    // A ring bullet taken while still in flight never went through onRemove.
    bullet->setPenetrating(false);
    GameSprite* sprite = bullet->getGameSprite();
    // Unscaled before the new look, so its collision box is the plain frame's.
    sprite->setScale(1, 1);
    if (weaponId >= 0 && weaponId < WeaponData::weaponCount) {
        const WeaponData& weapon = WeaponData::weaponData[weaponId];
        bullet->setStrength(weapon.bulletStrength);
        bullet->setSpeed(static_cast<float>(weapon.bulletSpeed));
        bullet->showSprite(weapon.bulletSprite, firstFrameNames[weaponId]);
    }
    sprite->setAnchorPoint({0, 0.5f});
    return bullet;
}

BulletImpact* BulletPool::getBurst() {
    BulletImpact* burst = bursts[nextBurst];
    nextBurst = (nextBurst + 1) % burstCount;
    // A burst still on show has a parent, so it is detached before the caller places it anew.
    if (burst->getParent() != nullptr) burst->removeFromParent();
    return burst;
}
