#pragma once

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/Bullet.h"
#include "player/BulletGrenade.h"
#include "player/TomArmObject.h"
#include "player/TomObject.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <vector>

// What one projectile looked like the first time it was seen in the area.
struct Shot {
    long frame = 0;
    int strength = 0;
    float direction = 0;
    bool penetrating = false;
    bool grenade = false;
    engine::Vec2 position;
};

// Tom at his place in a bare wave, holding the equipped weapon, with the touches a player makes.
// Every projectile that appears in the area is logged once, so tests count shots rather than
// look at the arm's insides.
class TomTest : public ::testing::Test {
protected:
    static constexpr float tomX = VisualConstants::tomPosition.x;
    static constexpr float tomY = VisualConstants::tomPosition.y;
    static constexpr int tomZ = 3000;
    // A point on the street well in front of Tom, level with his arm.
    static constexpr engine::Vec2 street{200, 100};

    void SetUp() override {
        // Sheets earlier tests found missing are looked up again.
        engine::SpriteFrameCache::destroyInstance();
        for (const char* sheet : {"sprite_tom", "sprite_bullets", "sprite_ingame"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
        state = GameState::getInstance();
    }

    void TearDown() override {
        for (Bullet* kept : keptGrenades)
            kept->release();
        engine::SpriteFrameCache::destroyInstance();
    }

    // Starts the wave with `weapon` in hand and `inClip` rounds loaded (and a full reserve).
    TomObject* start(int weapon, int inClip = -2) {
        TomObject* created = nullptr;
        driver.runTestLevel([&](TestLevel& level) {
            load(weapon, inClip);
            created = level.add(TomObject::create(), tomX, tomY, tomZ);
        });
        tom = created;
        // A running screen gives way to the new one on the next frame.
        run(1);
        return created;
    }

    // Equips a weapon; -2 loads a full clip.
    void load(int weapon, int inClip = -2) {
        state->equippedWeaponId = weapon;
        if (weapon >= 0 && weapon < GameState::weaponSlots) {
            const WeaponData& record = WeaponData::weaponData[weapon];
            state->weaponAmmoInClip[weapon] = inClip == -2 ? record.bulletsPerClip : inClip;
            state->weaponAmmoRemaining[weapon] = 100;
        }
    }

    TomArmObject* arm() const { return tom->getArm(); }
    int clip(int weapon) const { return state->weaponAmmoInClip[weapon]; }

    // Steps frame by frame, logging the projectiles that appear.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.step(1);
            scan();
        }
    }
    void runSeconds(float seconds) { run(static_cast<int>(seconds * 60 + 0.5f)); }
    void press(engine::Vec2 p) {
        driver.press(p.x, p.y);
        scan();
    }
    void release(engine::Vec2 p) {
        driver.release(p.x, p.y);
        scan();
    }
    void drag(engine::Vec2 p) {
        driver.drag(p.x, p.y);
        scan();
    }
    // A quick tap, down for one frame as a finger is.
    void tap(engine::Vec2 p) {
        press(p);
        run(1);
        release(p);
    }

    // Shots logged so far, and since a mark.
    int shotCount() const { return static_cast<int>(shots.size()); }
    std::vector<Shot> shotsSince(int mark) const { return {shots.begin() + mark, shots.end()}; }

    HeadlessDriver driver;
    GameState* state = nullptr;
    TomObject* tom = nullptr;
    std::vector<Shot> shots;

private:
    void scan() {
        GameArea* area = GameArea::getCurrentGameArea();
        if (area == nullptr) return;
        for (Bullet* bullet : GameArea::childrenOfKind<Bullet>()) {
            auto* grenade = dynamic_cast<BulletGrenade*>(bullet);
            bool plain = grenade == nullptr && typeid(*bullet) == typeid(Bullet);
            if (!plain && grenade == nullptr) continue;
            if (grenade != nullptr) {
                // Kept alive, so a later grenade never takes the same address.
                if (std::find(keptGrenades.begin(), keptGrenades.end(), grenade) !=
                    keptGrenades.end())
                    continue;
                grenade->retain();
                keptGrenades.push_back(grenade);
            } else {
                auto seen = std::find_if(seenShots.begin(), seenShots.end(), [&](const auto& s) {
                    return s.first == bullet && s.second == bullet->getShotId();
                });
                if (seen != seenShots.end()) continue;
                seenShots.emplace_back(bullet, bullet->getShotId());
            }
            shots.push_back({driver.frame(), bullet->getStrength(), bullet->getDirection(),
                             bullet->isPenetrating(), grenade != nullptr, bullet->getPosition()});
        }
    }

    std::vector<std::pair<Bullet*, uint64_t>> seenShots;
    std::vector<Bullet*> keptGrenades;
};
