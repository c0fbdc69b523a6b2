#pragma once

#include "framework/GameObject.h"
#include "player/WeaponData.h"

#include <array>
#include <string>

class Bullet;

// The ring of plain bullets every weapon fires, built once and held for the whole run of the
// app, so firing never builds a bullet. When the ring comes round to a bullet still in flight,
// that bullet is simply moved to the new shot.
class BulletPool final : public GameObject {
public:
    static constexpr int poolSize = 200;

    // Creates the pool on first use; it is never added to a scene and outlives every scene.
    static BulletPool* getInstance();
    bool init() override;
    ~BulletPool() override;

    // The next bullet of the ring, set up as `weaponId`'s projectile: its strength, speed and
    // sprite, unscaled, anchored at the middle of its tail end, not penetrating.
    Bullet* getBullet(int weaponId);
    int getNextIndex() const { return nextIndex; }

private:
    static inline BulletPool* instance = nullptr;

    std::array<Bullet*, poolSize> bullets{};
    int nextIndex = 0;
    // The first frame name of each weapon's projectile, made once so a shot builds no string.
    std::array<std::string, WeaponData::weaponCount> firstFrameNames;
};
