#include "player/Bullet.h"
#include "player/BulletPool.h"

#include "framework/GameObject.h"
#include "support/CountingAllocator.h"
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

// The engine itself allocates a little whenever any node enters or leaves a parent (its child
// snapshots, the autorelease list that starts empty each frame), whoever the node is. A pooled
// shot must add nothing to that: no bullet, sprite, string or list of its own.
TEST(BulletAllocationTest, FiringTenThousandPooledBulletsAllocatesNothingOfItsOwn) {
    HeadlessDriver driver;
    TestLevel* level = driver.runTestLevel();
    GameArea* area = level->getGameArea();
    BulletPool* pool = BulletPool::getInstance();
    constexpr int shotsPerFrame = 5;
    constexpr int frames = 2000;

    // Pistol, Dual Uzi and assault rifle shots, five a frame; the ring comes round to bullets
    // still in flight every 40 frames.
    const int weapons[] = {0, 1, 3};
    int shot = 0;
    auto fireFrame = [&] {
        for (int i = 0; i < shotsPerFrame; ++i, ++shot) {
            Bullet* bullet = pool->getBullet(weapons[shot % 3]);
            bullet->setDirection(static_cast<float>(shot % 7) - 3);
            bullet->addToParent(area, 0);
            bullet->setPosition(40, 90);
        }
        driver.step();
    };
    // The same number of nodes of the same shape (an object and its sprite) put into the area
    // and taken out again each frame, with no bullet code at all.
    GameObject* probes[shotsPerFrame];
    for (GameObject*& probe : probes) {
        probe = GameObject::create();
        probe->retain();
    }
    auto engineFrame = [&] {
        for (GameObject* probe : probes) {
            probe->removeFromParent();
            area->addChild(probe, 0);
        }
        driver.step();
    };

    // Warm up: every ring bullet through a few flights, every list at its longest.
    for (int i = 0; i < 2 * BulletPool::poolSize; ++i)
        fireFrame();
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->hasSpriteFrame("basic1"))
        << "needs the asset pack";
    for (int i = 0; i < 10; ++i)
        engineFrame();

    long shots = countAllocations([&] {
        for (int i = 0; i < frames; ++i)
            fireFrame();
    });
    long engineOnly = countAllocations([&] {
        for (int i = 0; i < frames; ++i)
            engineFrame();
    });
    EXPECT_EQ(shot, 2 * BulletPool::poolSize * shotsPerFrame + frames * shotsPerFrame);
    EXPECT_LE(shots, engineOnly) << "for " << frames * shotsPerFrame << " shots";
    for (GameObject* probe : probes) {
        probe->removeFromParent();
        probe->release();
    }
}
