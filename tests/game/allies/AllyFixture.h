/*
 * Sets up a bare level for the ally tests and logs the projectiles that appear in it. A test calls
 * startWithEscort or startAsPlayer, which build the level, then places cats and moves time on with
 * run, which scans the area after every step. A scan adds only projectiles it has not met before
 * to the log, which the tests read directly or as frame numbers. Starting another character keeps
 * the log, so a test that loops over characters clears it itself. Frames stepped straight through
 * the driver are not scanned until the next scan.
 */
#pragma once

#include "allies/AllyData.h"
#include "allies/AllyFactory.h"
#include "allies/AllyPlayable.h"
#include "enemies/Enemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "player/Bullet.h"
#include "player/BulletCleaver.h"
#include "player/BulletGrenade.h"
#include "player/BulletHits.h"
#include "player/PlayableBase.h"
#include "player/Rocket.h"
#include "player/RocketExplosion.h"
#include "player/TomObject.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

// A cat that holds still where it is put and writes down the hits it takes; it can be killed.
class StillCat final : public Enemy {
public:
    static StillCat* create() { return engine::createAutoreleased<StillCat>(); }
    // With the anchor at the corner and the box starting at 0, the cat's position is the corner of
    // its 32 by 32 box: placed at x 200, it reaches to 232.
    bool init() override {
        if (!Enemy::init()) return false;
        getGameSprite()->setSprite("sprite_enemies", "standardNormalWalk", 10);
        getGameSprite()->setAnchorPoint({0, 0});
        getGameSprite()->setCollisionBox({0, 0, 32, 32});
        return true;
    }
    void setStats() override { health = 1e9f; }
    // Answers from the flag alone, so hits never kill this cat; a test does so by setting alive to
    // false.
    bool isAlive() override { return alive; }
    // Does not call the base step, which is what keeps the cat still. Each hit taken adds its
    // strength to damage, so the size of that list is the number of hits.
    void step(float) override {
        hits.take(this, [this](int strength) { damage.push_back(strength); });
    }

    bool alive = true;
    std::vector<int> damage;

private:
    BulletHits hits;
};

// What one projectile looked like when it first appeared in the area.
struct AllyShot {
    long frame = 0;
    std::string kind;
    int strength = 0;
    float direction = 0;
    bool penetrating = false;
    engine::Vec2 position;
    // Filled in for projectiles that scan can cast to a grenade or a cleaver; the rest keep the
    // default.
    engine::Vec2 target;
};

// A bare wave with Tom at his place and the characters the tests put beside him; every
// projectile that comes into the area is logged once.
class AllyTest : public ::testing::Test {
protected:
    static constexpr int partyZ = 3000;

    // Every test gets a fresh frame cache and the sheets it needs. The game state is shared
    // between tests, so the fields that choose allies and mode are reset here.
    void SetUp() override {
        engine::SpriteFrameCache::destroyInstance();
        for (const char* sheet :
             {"sprite_tom", "sprite_support_heavy", "sprite_support_light", "sprite_bullets",
              "sprite_ingame", "sprite_explosions", "sprite_enemies"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
        state = GameState::getInstance();
        state->hasActivatedHeavyAlly = false;
        state->selectedAllyHeavy = -1;
        state->selectedAllyLight = -1;
        state->gameMode = 0;
    }

    // Gives back the references that scan took, one for each kept projectile.
    void TearDown() override {
        for (Bullet* kept : keptProjectiles)
            kept->release();
        engine::SpriteFrameCache::destroyInstance();
    }

    // Tom and the escort `id` where a wave puts them, the world standing still.
    PlayableBase* startWithEscort(int id) {
        PlayableBase* escort = nullptr;
        level = driver.runTestLevel([&](TestLevel& built) {
            state->equippedWeaponId = 0;
            built.add(TomObject::create(), VisualConstants::tomPosition.x,
                      VisualConstants::tomPosition.y, partyZ);
            escort = AllyFactory::getSupportFromId(id);
            engine::Vec2 at = VisualConstants::tomPosition + escortOffset(id);
            built.add(escort, at.x, at.y, partyZ);
        });
        run(1);
        return escort;
    }

    // The character `id` as the one the player plays, at Tom's place.
    PlayableBase* startAsPlayer(int id) {
        PlayableBase* player = nullptr;
        level = driver.runTestLevel([&](TestLevel& built) {
            // Weapon and clip are set before the character is made, so it starts with its own
            // weapon equipped and fully loaded.
            state->equippedWeaponId = AllyData::allyData[id].weaponId;
            int weapon = state->equippedWeaponId;
            state->weaponAmmoInClip[weapon] = WeaponData::weaponData[weapon].bulletsPerClip;
            player = AllyFactory::getPlayableFromId(id);
            built.add(player, VisualConstants::tomPosition.x, VisualConstants::tomPosition.y,
                      partyZ);
        });
        run(1);
        return player;
    }

    // The id indexes allyData directly, so it must be a valid one. Any type other than heavy gets
    // the light place.
    static engine::Vec2 escortOffset(int id) {
        return AllyData::allyData[id].allyType == AllyData::TYPE_HEAVY
                   ? VisualConstants::heavyOffset
                   : VisualConstants::lightOffset;
    }

    // Needs a level, so call it after one of the start functions.
    StillCat* cat(float x, float y) { return level->add(StillCat::create(), x, y, partyZ); }

    // The middle of the strip at the left edge on which a heavy escort takes taps.
    void tapHeavy() {
        engine::Vec2 at = VisualConstants::tomPosition + VisualConstants::heavyOffset;
        driver.tap(PlayableBase::heavyTapWidth / 2, at.y + PlayableBase::heavyTapHeight / 2);
        scan();
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.step(1);
            scan();
        }
    }
    // Adding a half rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 2.5 s gives 150.
    void runSeconds(float seconds) { run(static_cast<int>(seconds * 60 + 0.5f)); }

    // Frames of the first projectile of each shot (projectiles that leave together count once).
    std::vector<long> shotFrames() const {
        // The log is in frame order, so comparing with the last frame kept is enough: 10, 10, 15
        // becomes 10, 15.
        std::vector<long> frames;
        for (const AllyShot& s : shots)
            if (frames.empty() || frames.back() != s.frame) frames.push_back(s.frame);
        return frames;
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
    TestLevel* level = nullptr;
    std::vector<AllyShot> shots;

    void scan() {
        if (GameArea::getCurrentGameArea() == nullptr) return;
        for (Bullet* bullet : GameArea::childrenOfKind<Bullet>()) {
            // An explosion is a Bullet by type but not something that was fired, so it stays out
            // of the log.
            if (dynamic_cast<RocketExplosion*>(bullet) != nullptr) continue;
            AllyShot shot{driver.frame(),
                          kindOf(*bullet),
                          bullet->getStrength(),
                          bullet->getDirection(),
                          bullet->isPenetrating(),
                          bullet->getPosition(),
                          {}};
            // Matches plain rounds only, not derived classes. They are known by address and shot
            // id together, so an object that turns up again with a new shot id counts as a new
            // shot.
            if (typeid(*bullet) == typeid(Bullet)) {
                std::pair<Bullet*, uint64_t> id{bullet, bullet->getShotId()};
                if (std::find(seenRounds.begin(), seenRounds.end(), id) != seenRounds.end())
                    continue;
                seenRounds.push_back(id);
            } else {
                // Kept alive, so a later one never takes the same address.
                if (std::find(keptProjectiles.begin(), keptProjectiles.end(), bullet) !=
                    keptProjectiles.end())
                    continue;
                bullet->retain();
                keptProjectiles.push_back(bullet);
                if (auto* grenade = dynamic_cast<BulletGrenade*>(bullet))
                    shot.target = grenade->getTargetPosition();
                if (auto* cleaver = dynamic_cast<BulletCleaver*>(bullet))
                    shot.target = cleaver->getTargetPosition();
            }
            shots.push_back(shot);
        }
    }

private:
    static std::string kindOf(Bullet& bullet) {
        // Rocket is asked about first, so one that also passes a later cast is still logged as a
        // rocket.
        if (dynamic_cast<Rocket*>(&bullet) != nullptr) return "rocket";
        if (dynamic_cast<BulletGrenade*>(&bullet) != nullptr) return "grenade";
        if (dynamic_cast<BulletCleaver*>(&bullet) != nullptr) return "cleaver";
        return "round";
    }

    std::vector<std::pair<Bullet*, uint64_t>> seenRounds;
    std::vector<Bullet*> keptProjectiles;
};
