#include "player/BulletHits.h"

namespace {

// The boxes GameSprite::isCollidingWith compares: a collision box taken to world space by its
// lower-left corner. With a hundred targets each looking at every bullet, the transform up from
// the bullets' shared parent is worked out once per scan instead of once per pair.
engine::Rect worldBox(const GameSprite* sprite) {
    const engine::Rect& box = sprite->getCollisionBox();
    return {sprite->convertToWorldSpace(box.origin), box.size};
}

engine::Rect worldBox(const Bullet* bullet, const engine::AffineTransform& parentToWorld) {
    const GameSprite* sprite = bullet->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 inBullet = sprite->getNodeToParentTransform().apply(box.origin);
    return {parentToWorld.apply(bullet->getNodeToParentTransform().apply(inBullet)), box.size};
}

// The bullets among an area's children, in the children's order. Every target of the area asks
// each step; until a child comes or goes, or a bullet is made or freed, the answer stays the same,
// so the type test over every child runs once per change rather than once per target.
class BulletChildren {
public:
    const std::vector<Bullet*>& of(const engine::Node* parent) {
        const std::vector<engine::Node*>& now = parent->getChildren();
        if (parent == lastParent && Bullet::getLifetimeCount() == lifetimeCount && now == children)
            return bullets;
        lastParent = parent;
        lifetimeCount = Bullet::getLifetimeCount();
        children = now;
        bullets.clear();
        for (engine::Node* child : now)
            if (auto* bullet = dynamic_cast<Bullet*>(child)) bullets.push_back(bullet);
        return bullets;
    }

private:
    // Only compared, never followed: a freed parent or child at a reused address is caught by
    // the child list or the bullet count changing.
    const engine::Node* lastParent = nullptr;
    uint64_t lifetimeCount = 0;
    std::vector<engine::Node*> children;
    std::vector<Bullet*> bullets;
};

BulletChildren& bulletChildren() {
    static BulletChildren shared;
    return shared;
}

} // namespace

void BulletHits::collectOverlapping(GameObject* target, engine::Node* parent) {
    overlapping.clear();
    engine::Rect targetBox = worldBox(target->getGameSprite());
    engine::AffineTransform parentToWorld = parent->getNodeToWorldTransform();
    for (Bullet* bullet : bulletChildren().of(parent)) {
        if (bullet != target && worldBox(bullet, parentToWorld).intersectsRect(targetBox))
            overlapping.push_back(bullet);
    }
}
