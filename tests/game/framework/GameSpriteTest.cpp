// Animated sprites and game objects: frame timing, wrap callbacks, pause, collision boxes.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"
#include "support/TestSheet.h"

#include "enemies/Enemy.h"
#include "enemies/LevelEnemy.h"
#include "framework/GameArea.h"
#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "level/EnemySpawner.h"
#include "player/Bullet.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Records on which frame each animation wraps. The count is stored before onWrap runs, so a
// callback that changes or stops the animation cannot disturb the record.
class Animated : public GameObject {
public:
    static Animated* make() { return engine::createAutoreleased<Animated>(); }
    void animationEnd() override {
        wraps.push_back(framesRun);
        if (onWrap) onWrap(*this);
    }
    std::vector<long> wraps;
    // The object does not advance this itself: the test's loop raises it before every step, paused
    // or not.
    long framesRun = 0;
    std::function<void(Animated&)> onWrap;
};

class GameSpriteTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    Animated* object = nullptr;

    void SetUp() override {
        // The sheet must be on disk before the level is built, because setSprite names its
        // animations while the object is being placed.
        ASSERT_TRUE(TestSheet::write(driver.saveDir() + "/sheets", "sprite_test",
                                     {{"walk", 10}, {"boom", 3}}));
        driver.runTestLevel([this](TestLevel& level) {
            object = level.add(Animated::make(), 50, 50);
            object->getGameSprite()->setSprite("sprite_test", "walk", 10);
        });
    }

    // The count goes up before the step, so a wrap during the fiftieth step is recorded as 50, not
    // 49.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++object->framesRun;
            driver.step();
        }
    }

    // Frames from the cache are compared by pointer, so a check passes only for the very frame of
    // that name. Names count from 1 while frame indexes count from 0.
    engine::SpriteFrame* frame(const char* name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }
};

// Ten frames at 12 a second last 10/12 of a second, or 50 steps at 60 a second. The 100 paused
// steps still raise framesRun to 250 but do not move the animation, so the next wrap is recorded
// at 300 instead of 200.
TEST_F(GameSpriteTest, TenFramesAtTwelveFpsWrapEveryFiftyFramesOfUnpausedTime) {
    run(150);
    EXPECT_EQ(object->wraps, (std::vector<long>{50, 100, 150}));
    GameState::getInstance()->paused = true;
    run(100);
    EXPECT_EQ(object->wraps.size(), 3u);
    GameState::getInstance()->paused = false;
    run(50);
    EXPECT_EQ(object->wraps.back(), 300);
}

TEST_F(GameSpriteTest, PausedSpritesStandStillUnlessTheyPlayWhenPaused) {
    GameSprite* sprite = object->getGameSprite();
    GameState::getInstance()->paused = true;
    run(20);
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    sprite->setPlayWhenPaused(true);
    run(20);
    // At 12 frames a second each picture lasts 5 steps, so 20 steps reach index 4, which is walk5.
    EXPECT_EQ(sprite->getFrameIndex(), 4);
    // GameSprite's own getSpriteFrame gives the animation's first frame whatever is showing. The
    // picture on screen has to be read through the engine's base class, as on the next line.
    EXPECT_EQ(sprite->getSpriteFrame(), frame("walk1"));
    EXPECT_EQ(sprite->engine::Sprite::getSpriteFrame(), frame("walk5"));
}

TEST_F(GameSpriteTest, StoppingTheAnimationInTheWrapCallbackLeavesTheLastFrameShown) {
    object->getGameSprite()->setSprite("sprite_test", "boom", 3);
    // With three pictures of 5 steps each, the animation would wrap four times in 60 steps.
    // Setting the rate to zero in the first callback must both prevent the other wraps and keep
    // index 2 on show instead of going back to 0.
    object->onWrap = [](Animated& a) { a.getGameSprite()->setFps(0); };
    run(60);
    GameSprite* sprite = object->getGameSprite();
    EXPECT_EQ(object->wraps.size(), 1u);
    EXPECT_EQ(sprite->getFrameIndex(), 2);
    EXPECT_EQ(sprite->engine::Sprite::getSpriteFrame(), frame("boom3"));
    EXPECT_EQ(sprite->getFps(), 0);
}

TEST_F(GameSpriteTest, EveryRateReadsBackAsSet) {
    GameSprite* sprite = object->getGameSprite();
    // The rate has to come back as the same whole number, so any conversion inside the sprite must
    // not lose one to rounding.
    for (int fps = 1; fps <= 120; ++fps) {
        sprite->setFps(fps);
        EXPECT_EQ(sprite->getFps(), fps);
    }
}

TEST_F(GameSpriteTest, ANewAnimationSetInTheWrapCallbackStartsOnItsFirstFrame) {
    object->onWrap = [](Animated& a) { a.getGameSprite()->setSprite("sprite_test", "boom", 3); };
    // The run ends on the very step that wraps, so index 0 shows that the new animation is not
    // advanced or overwritten by the rest of that step.
    run(50);
    GameSprite* sprite = object->getGameSprite();
    EXPECT_EQ(sprite->getNumberOfFrames(), 3);
    EXPECT_EQ(sprite->getFrameIndex(), 0);
    EXPECT_EQ(sprite->engine::Sprite::getSpriteFrame(), frame("boom1"));
}

TEST_F(GameSpriteTest, FrameIndexWrapsModuloTheFrameCount) {
    GameSprite* sprite = object->getGameSprite();
    // With ten frames, index 12 becomes 12 mod 10 = 2, which is the picture named walk3.
    sprite->setFrameIndex(12);
    EXPECT_EQ(sprite->getFrameIndex(), 2);
    EXPECT_EQ(sprite->engine::Sprite::getSpriteFrame(), frame("walk3"));
}

TEST_F(GameSpriteTest, ASpriteWithNoFramesWrapsOncePerSecond) {
    Animated* empty = nullptr;
    driver.runTestLevel([&](TestLevel& level) { empty = level.add(Animated::make(), 0, 0); });
    driver.step(); // the new screen takes over on this frame
    // The loop is written out because run counts on the fixture's object, which belongs to the
    // earlier level, and not on this one.
    for (int i = 0; i < 180; ++i) {
        ++empty->framesRun;
        driver.step();
    }
    EXPECT_EQ(empty->wraps, (std::vector<long>{60, 120, 180}));
}

TEST_F(GameSpriteTest, TheOriginMovesThePictureButNotTheCollisionBox) {
    GameSprite* sprite = object->getGameSprite();
    // The frames are 16 by 16, so an origin of (8, 4) becomes an anchor of 8/16 = 0.5 and 4/16 =
    // 0.25.
    sprite->setOrigin({8, 4});
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().y, 0.25f);
    EXPECT_EQ(sprite->getCollisionBox(), engine::Rect(0, 0, 16, 16));
    // A new animation keeps the origin.
    sprite->setSprite("sprite_test", "boom", 3);
    EXPECT_FLOAT_EQ(sprite->getAnchorPoint().x, 0.5f);
}

TEST_F(GameSpriteTest, CollisionBoxesCompareInWorldSpaceAndTouchingEdgesCollide) {
    Animated* other = nullptr;
    driver.runTestLevel([&](TestLevel& level) {
        object = level.add(Animated::make(), 50, 50);
        object->getGameSprite()->setSprite("sprite_test", "walk", 10);
        // The first box spans x 50 to 66, so the second starts exactly on its right edge and
        // counts as colliding. Moving it to 66.5 opens a gap of half a point. Both boxes are the
        // same in their own coordinates, so only their world positions can tell the two cases
        // apart.
        other = level.add(Animated::make(), 66, 50);
        other->getGameSprite()->setSprite("sprite_test", "walk", 10);
    });
    EXPECT_TRUE(object->getGameSprite()->isCollidingWith(other->getGameSprite()));
    other->setPosition(66.5f, 50);
    EXPECT_FALSE(object->getGameSprite()->isCollidingWith(other->getGameSprite()));
}

TEST(GameAreaTest, WithNoCurrentAreaTheListsAreEmpty) {
    HeadlessDriver driver;
    GameArea::clearGameAreaInstance();
    EXPECT_TRUE(GameArea::childrenOfKind<GameObject>().empty());
    EXPECT_TRUE(GameArea::getCurrentBullets().empty());
    Bullet* bullet = nullptr;
    TestLevel* level = driver.runTestLevel([&](TestLevel& l) {
        l.add(GameObject::create(), 0, 0);
        bullet = l.add(Bullet::create(), 10, 10);
        engine::Node* plain = engine::Node::create();
        l.getGameArea()->addChild(plain);
        // These two sit one level down, under a plain node, and must not be found. The count of 2
        // below is the direct GameObject and the direct Bullet, which is a GameObject as well.
        plain->addChild(GameObject::create());
        plain->addChild(Bullet::create());
    });
    EXPECT_EQ(GameArea::getCurrentGameArea(), level->getGameArea());
    EXPECT_EQ(GameArea::childrenOfKind<GameObject>().size(), 2u);
    EXPECT_EQ(GameArea::getCurrentBullets(), std::vector<Bullet*>{bullet});
}

} // namespace

// The area's own lists of cats and shots follow its children through adds, reorders (a cat takes
// its lane's z-order), removals and a clear-out, in child order.
TEST(GameAreaTest, KeptListsOfCatsAndShotsMatchTheChildren) {
    HeadlessDriver driver;
    TestLevel* level = driver.runTestLevel();
    GameArea* area = level->getGameArea();
    // Compares each kept list with a fresh scan of the children. Vector equality includes the
    // order, so a list with the right members in the wrong order fails too.
    auto agree = [&](int step) {
        EXPECT_EQ(GameArea::bulletsInPlay(), GameArea::childrenOfKind<Bullet>()) << step;
        EXPECT_EQ(GameArea::enemiesInPlay(), GameArea::childrenOfKind<Enemy>()) << step;
        EXPECT_EQ(GameArea::partyInPlay(), GameArea::childrenOfKind<PlayableBase>()) << step;
    };
    // A fixed seed makes the same sequence of operations on each run, so the step printed on a
    // failure can be reached again.
    srand48(3);
    std::vector<engine::Node*> added;
    for (int step = 0; step < 300; ++step) {
        int z = static_cast<int>(lrand48() % 3);
        // With fewer than four children the step always adds, so the modulo below never divides by
        // zero. Otherwise one draw in four adds, one reorders and two remove, which keeps the area
        // small and changing.
        long op = added.size() < 4 ? 0 : lrand48() % 4;
        if (op == 0) {
            long kind = lrand48() % 3;
            engine::Node* child = GameObject::create();
            if (kind == 0) child = Bullet::create();
            if (kind == 1) child = EnemySpawner::createEnemyFromType(0);
            area->addChild(child, z);
            added.push_back(child);
        } else {
            std::size_t at = static_cast<std::size_t>(lrand48()) % added.size();
            if (op == 1) {
                area->reorderChild(added[at], z);
            } else {
                added[at]->removeFromParent();
                // The added list holds plain pointers that the area keeps alive. The entry must go
                // together with the child, or a later step could reorder or remove a node that has
                // been freed.
                added.erase(added.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        agree(step);
    }
    area->removeAllChildren();
    EXPECT_TRUE(GameArea::bulletsInPlay().empty());
    EXPECT_TRUE(GameArea::enemiesInPlay().empty());
}
