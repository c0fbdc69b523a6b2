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

} // namespace

void BulletHits::collectOverlapping(GameObject* target, engine::Node* parent) {
    overlapping.clear();
    engine::Rect targetBox = worldBox(target->getGameSprite());
    engine::AffineTransform parentToWorld = parent->getNodeToWorldTransform();
    for (engine::Node* child : parent->getChildren()) {
        auto* bullet = dynamic_cast<Bullet*>(child);
        if (bullet != nullptr && bullet != target &&
            worldBox(bullet, parentToWorld).intersectsRect(targetBox))
            overlapping.push_back(bullet);
    }
}
