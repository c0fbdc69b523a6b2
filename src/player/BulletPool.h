#pragma once

#include "framework/GameObject.h"
#include "player/WeaponData.h"

#include <array>
#include <string>

class Bullet;
class BulletImpact;

// The ring of plain bullets every weapon fires, and the ring of the bursts they leave, built once
// and held for the whole run of the app, so firing never builds a bullet or a burst. When a ring
// comes round to one still in play, it is simply moved to the new shot or hit.
class BulletPool final : public GameObject {
public:
    static constexpr int poolSize = 200;
    // More than can be seen at once: a burst plays for a tenth of a second.
    static constexpr int burstCount = 48;

    // Creates the pool on first use; it is never added to a scene and outlives every scene.
    static BulletPool* getInstance();
    bool init() override;
    ~BulletPool() override;

    // The next bullet of the ring, set up as `weaponId`'s projectile: its strength, speed and
    // sprite, unscaled, anchored at the middle of its tail end, not penetrating.
    Bullet* getBullet(int weaponId);
    // The next burst of its ring, out of play and ready to be placed.
    BulletImpact* getBurst();

private:
    static inline BulletPool* instance = nullptr;

    std::array<Bullet*, poolSize> bullets{};
    int nextIndex = 0;
    std::array<BulletImpact*, burstCount> bursts{};
    int nextBurst = 0;
    // The first frame name of each weapon's projectile, made once so a shot builds no string.
    std::array<std::string, WeaponData::weaponCount> firstFrameNames;
};
