#pragma once

#include "enemies/Enemy.h"
#include "enemies/LevelEnemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "player/BulletPool.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "player/WeaponData.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

// An arm that only names the pistol: the cats' tests fire their shots themselves.
class PistolStub final : public TomArmObject {
public:
    static PistolStub* create() { return engine::createAutoreleased<PistolStub>(); }
    int getWeaponId() override { return 0; }
    void setEnabled(bool) override {}
};

// The player's character at Tom's place, with Tom's looks: what the cats hurt.
class TargetPlayable final : public PlayableBase {
public:
    static TargetPlayable* create() { return engine::createAutoreleased<TargetPlayable>(); }
    TomArmObject* getArmObject() override { return PistolStub::create(); }
    WeaponData getWeaponData() override { return WeaponData::weaponData[0]; }
    std::array<engine::Vec2, 2> getArmOffsets() override { return {{{16, 28}, {6, 27}}}; }
    int getAllyId() override { return 0; }
};

// A bare wave: Tom at his place, the world standing still unless a test scrolls it, and the
// art of the cats (or blank frames of the right sizes).
class EnemyTest : public ::testing::Test {
protected:
    static constexpr float tomX = 45;
    static constexpr float tomY = 50;

    void SetUp() override {
        for (const char* sheet : {"sprite_enemies", "sprite_ingame", "sprite_explosions",
                                  "sprite_bullets", "sprite_tom"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
        state = GameState::getInstance();
        state->hasKilledEnemy = true;
    }

    void start(const std::function<void(TestLevel&)>& build = nullptr) {
        level = driver.runTestLevel([&](TestLevel& l) {
            l.add(TargetPlayable::create(), tomX, tomY);
            if (build) build(l);
        });
    }

    template <typename T> T* spawn(T* cat, float x, float y) { return level->add(cat, x, y); }

    // A pistol round from the ring, put into play over the middle of the cat's lower half.
    Bullet* shootAt(Enemy* cat, float dx = 10, float dy = 6) {
        Bullet* bullet = BulletPool::getInstance()->getBullet(0);
        bullet->setPosition(cat->getPosition() + engine::Vec2(dx, dy));
        bullet->addToParent(level->getGameArea(), 4000);
        return bullet;
    }

    // Fires one shot and steps until it has landed (or a few frames have passed).
    void shootOnce(Enemy* cat) {
        Bullet* bullet = shootAt(cat);
        for (int i = 0; i < 5 && bullet->getParent() != nullptr; ++i)
            driver.step();
    }

    bool inArea(engine::Node* node) const { return node->getParent() == level->getGameArea(); }

    // Steps until `done` holds, at most `limit` frames; false if it never did.
    bool stepUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            driver.step();
        }
        return done();
    }

    int soundsNamed(const std::string& file) const {
        int n = 0;
        for (const engine::AudioCall& call : driver.sounds())
            if (call.file == file) ++n;
        return n;
    }
    int soundsStartingWith(const std::string& prefix) const {
        int n = 0;
        for (const engine::AudioCall& call : driver.sounds())
            if (call.file.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
    TestLevel* level = nullptr;
};

// A bare boss wave: the world scrolling as the wave leaves it, the wave a boss wave, and the
// bosses placed kept alive by the test until it ends. The fights run long; Tom only has to be
// there, so he cannot die.
class BossFightTest : public EnemyTest {
protected:
    explicit BossFightTest(long seed) : seed(seed) {}
    void SetUp() override {
        EnemyTest::SetUp();
        PlayableBase::invincible = true;
    }
    void TearDown() override { PlayableBase::invincible = false; }
    ~BossFightTest() override {
        for (engine::Ref* r : held)
            r->release();
    }

    template <typename T> T* startWith(T* boss, float x, float y) {
        start();
        srand48(seed);
        state->currentWave = 4;
        state->scrollSpeed = 1;
        return keep(level->add(boss, x, y, 6000));
    }

    // Keeps `ref` alive until the test ends, whatever the fight does with it.
    template <typename T> T* keep(T* ref) {
        ref->retain();
        held.push_back(ref);
        return ref;
    }

private:
    long seed;
    std::vector<engine::Ref*> held;
};
