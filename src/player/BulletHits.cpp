#include "player/BulletHits.h"

#include "framework/GameArea.h"

#include "engine/Director.h"

namespace {

// The boxes GameSprite::isCollidingWith compares: a collision box taken to world space by its
// lower-left corner, here with the transform up from the bullets' shared parent worked out once.
engine::Rect worldBox(const Bullet* bullet, const engine::AffineTransform& parentToWorld) {
    const GameSprite* sprite = bullet->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Vec2 inBullet = sprite->getNodeToParentTransform().apply(box.origin);
    return {parentToWorld.apply(bullet->getNodeToParentTransform().apply(inBullet)), box.size};
}

// More shots than the busiest wave has in flight.
constexpr std::size_t shotRoom = 256;

void placeAll(const engine::Node* parent, std::vector<BulletHits::Placed>& out) {
    out.clear();
    engine::AffineTransform parentToWorld = parent->getNodeToWorldTransform();
    auto add = [&](Bullet* bullet) { out.push_back({bullet, worldBox(bullet, parentToWorld)}); };
    if (parent == GameArea::getCurrentGameArea()) {
        for (Bullet* bullet : GameArea::bulletsInPlay())
            add(bullet);
        return;
    }
    for (engine::Node* child : parent->getChildren())
        if (auto* bullet = dynamic_cast<Bullet*>(child)) add(bullet);
}

// The current area's shots with their boxes. Every cat of a step looks at the same shots, so the
// boxes are worked out once a frame, at the first look, and again only when a shot joins or
// leaves the area: a shot that moves later in the frame counts where it stood at that look.
class AreaBullets {
public:
    const std::vector<BulletHits::Placed>& get(const engine::Node* area) {
        uint64_t frame = engine::Director::getInstance()->getTotalFrames();
        uint64_t changes = GameArea::getBulletListChanges();
        uint64_t lifetimes = Bullet::getLifetimeCount();
        if (area != lastArea || frame != lastFrame || changes != lastChanges ||
            lifetimes != lastLifetimes) {
            placeAll(area, placed);
            lastArea = area;
            lastFrame = frame;
            lastChanges = changes;
            lastLifetimes = lifetimes;
        }
        return placed;
    }
    void reserve(std::size_t shots) { placed.reserve(shots); }

private:
    // Only compared, never followed: a new area at a freed one's address comes with new shots.
    const engine::Node* lastArea = nullptr;
    uint64_t lastFrame = 0;
    uint64_t lastChanges = 0;
    uint64_t lastLifetimes = 0;
    std::vector<BulletHits::Placed> placed;
};

AreaBullets& areaBullets() {
    static AreaBullets shared;
    return shared;
}

} // namespace

void BulletHits::reserveForBusyArea() {
    areaBullets().reserve(shotRoom);
    // A hit may set off a scan of its own (a blast's targets) while the first is still open.
    ScratchList<Bullet*>::reserve(2, shotRoom);
}

void BulletHits::collectOverlapping(GameObject* target, engine::Node* parent,
                                    std::vector<Bullet*>& overlapping) {
    const GameSprite* sprite = target->getGameSprite();
    const engine::Rect& box = sprite->getCollisionBox();
    engine::Rect targetBox(sprite->convertToWorldSpace(box.origin), box.size);
    // Targets elsewhere (riding on something) are few: their parent's shots are placed afresh.
    const std::vector<Placed>* shots = &otherParentShots;
    if (parent == GameArea::getCurrentGameArea())
        shots = &areaBullets().get(parent);
    else
        placeAll(parent, otherParentShots);
    for (const Placed& shot : *shots) {
        if (shot.bullet != target && shot.box.intersectsRect(targetBox))
            overlapping.push_back(shot.bullet);
    }
}
