#pragma once

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "framework/ScratchList.h"
#include "player/Bullet.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// How the player's fire lands on whatever the enemy side owns: cats, thrown objects, bosses.
// Each step the target looks at the bullets beside it in its parent; every one whose sprite
// overlaps the target's deals the target its strength and is then told of the hit through
// impact(target), which decides whether it bursts, passes through, explodes or sticks. A
// penetrating bullet lands on a target once per flight; anything else that stays in play (an
// explosion) lands again on every step it overlaps. The target owns one of these and calls it
// once per step.
class BulletHits {
public:
    // The early bosses feel a penetrating bullet on every step it overlaps them.
    static constexpr bool PENETRATING_HITS_ONCE = true;
    static constexpr bool PENETRATING_HITS_EVERY_STEP = false;

    explicit BulletHits(bool penetratingHitsOnce = PENETRATING_HITS_ONCE)
        : penetratingOnce(penetratingHitsOnce) {}

    // The usual hit: `dealDamage(strength)` on the target, then `impact(target)` on the bullet.
    // Returns how many bullets landed this step.
    template <typename DealDamage> int take(GameObject* target, DealDamage&& dealDamage) {
        return forEachHit(target, [&](Bullet& bullet) {
            dealDamage(bullet.getStrength());
            bullet.impact(target);
        });
    }

    // For targets whose hit differs (impact first, no damage in some states, some bullets
    // ignored): `onHit(bullet)` for each bullet that lands this step, under the same overlap and
    // once-per-flight rules.
    template <typename OnHit> int forEachHit(GameObject* target, OnHit&& onHit) {
        engine::Node* parent = target != nullptr ? target->getParent() : nullptr;
        return forEachHitAmong(parent, target, onHit);
    }

    // The same for a target that is not among the bullets (a part carried by a larger enemy):
    // the bullets are those among `parent`'s children.
    template <typename OnHit>
    int forEachHitAmong(engine::Node* parent, GameObject* target, OnHit&& onHit) {
        if (parent == nullptr || target == nullptr) return 0;
        ScratchList<Bullet*> scratch;
        std::vector<Bullet*>& overlapping = scratch.get();
        collectOverlapping(target, parent, overlapping);
        int hits = 0;
        for (Bullet* bullet : overlapping) {
            // An earlier hit this step may have taken it out of play.
            if (bullet->getParent() != parent) continue;
            if (bullet->isPenetrating() && penetratingOnce) {
                if (hasHit(bullet->getShotId())) continue;
                hitShots.push_back(bullet->getShotId());
            }
            onHit(*bullet);
            ++hits;
        }
        return hits;
    }

    // Makes room at set-up for the busiest area, so that no scan allocates in play.
    static void reserveForBusyArea();

    // Forgets the penetrating flights that already went through (a target brought back).
    void clear() { hitShots.clear(); }

    // A shot and its collision box in world space.
    struct Placed {
        Bullet* bullet;
        engine::Rect box;
    };

private:
    void collectOverlapping(GameObject* target, engine::Node* parent,
                            std::vector<Bullet*>& overlapping);
    bool hasHit(uint64_t shot) const {
        return std::find(hitShots.begin(), hitShots.end(), shot) != hitShots.end();
    }

    bool penetratingOnce;
    // Penetrating flights that already landed, by shot id: ring bullets come back as new shots.
    std::vector<uint64_t> hitShots;
    // Kept between steps so a scan allocates only while the area is at its busiest yet.
    std::vector<Placed> otherParentShots;
};
