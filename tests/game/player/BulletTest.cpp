/*
 * Follows shots from the muzzle to the moment they leave, by stepping a headless level one frame
 * at a time and reading positions, parents, damage and sounds. Plain bullets come from the ring
 * through fire(), and since the ring hands the same objects out again, several tests send it round
 * with cycleRingTo to see what a bullet still carries from its last flight. Grenades, rockets and
 * cleavers are created directly and put in the level. TestTarget lists the strength of each hit it
 * takes, so its length tells how often it was struck. The tests near the end ask BulletHits itself
 * which bullets touch a target, without stepping in between.
 */
#include "player/Bullet.h"
#include "player/BulletCleaver.h"
#include "player/BulletGrenade.h"
#include "player/BulletImpact.h"
#include "player/BulletPool.h"
#include "player/Rocket.h"
#include "player/RocketExplosion.h"

#include "framework/GameSprite.h"
#include "game/player/TestTarget.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

// Weapon ids as getBullet takes them.
constexpr int PISTOL = 0;
constexpr int SHOTGUN = 2;
constexpr int SNIPER = 5;
constexpr int LASER = 6;

// Each test gets a level of its own with nothing in it but what the test adds. The level, area and
// pool pointers are borrowed and not released here.
class BulletTest : public ::testing::Test {
protected:
    void SetUp() override {
        level = driver.runTestLevel();
        area = level->getGameArea();
        pool = BulletPool::getInstance();
    }

    // A shot as the arms fire one: from the ring, aimed, put into the area, placed at the muzzle.
    Bullet* fire(int weapon, float x, float y, float direction) {
        // getBullet hands back an ordinary bullet for the weapon, so a test that wants a piercing,
        // stronger or larger shot must set that after this returns. The bullet may still be in the
        // area from an earlier shot.
        Bullet* bullet = pool->getBullet(weapon);
        bullet->setDirection(direction);
        bullet->addToParent(area, 0);
        bullet->setPosition(x, y);
        return bullet;
    }
    // Takes the rest of the ring, so the next getBullet returns `bullet` again.
    void cycleRingTo(const Bullet* bullet) {
        // `bullet` must be the last one taken. With a ring of 200, 199 others come first, then the
        // bullet itself, then the same 199 again, which leaves it next in line. The middle call
        // proves the order before a test relies on it. A failed ASSERT leaves this helper only,
        // not the test that called it.
        for (int i = 1; i < BulletPool::poolSize; ++i)
            pool->getBullet(PISTOL);
        ASSERT_EQ(pool->getBullet(PISTOL), bullet) << "the ring did not come round";
        for (int i = 1; i < BulletPool::poolSize; ++i)
            pool->getBullet(PISTOL);
    }
    TestTarget* addTarget(float x, float y) { return level->add(TestTarget::create(), x, y); }
    bool inArea(const engine::Node* node) const { return node->getParent() == area; }
    // Counts since the last clearSounds, whatever kind of call played the file.
    int playedCount(const std::string& file) const {
        return static_cast<int>(std::count_if(driver.sounds().begin(), driver.sounds().end(),
                                              [&](const auto& c) { return c.file == file; }));
    }
    // Lets checks on the art adapt when the frames are not loaded.
    static bool hasFrames(const std::string& frame) {
        return engine::SpriteFrameCache::getInstance()->hasSpriteFrame(frame);
    }

    HeadlessDriver driver;
    TestLevel* level = nullptr;
    GameArea* area = nullptr;
    BulletPool* pool = nullptr;
};

} // namespace

TEST_F(BulletTest, FliesItsSpeedAlongItsHeadingAndLeavesPastTheEdge) {
    struct Case {
        float direction;
        float dx, dy;
    };
    // At 45 degrees the speed of 6 splits evenly, about 4.24 each way. A negative direction climbs
    // and a positive one falls.
    const float diagonal = 6 * std::sqrt(0.5f);
    const Case cases[] = {
        {0, 6, 0},                 // straight right, out past the visible width
        {-45, diagonal, diagonal}, // climbs, out past the top
        {45, diagonal, -diagonal}, // falls, out below the bottom
    };
    // The level shot starts at 100 and is at 316 after 36 steps, so it leaves on the 37th, at 322.
    // The climbing one starts at 90 and passes 180 on its 22nd step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        Bullet* bullet = fire(PISTOL, 100, 90, c.direction);
        EXPECT_EQ(bullet->getRotation(), c.direction);
        bool left = false;
        for (int frame = 0; frame < 100 && !left; ++frame) {
            engine::Vec2 before = bullet->getPosition();
            driver.step();
            engine::Vec2 after = before + engine::Vec2(c.dx, c.dy);
            // Worked out from the position before the step, because a bullet that has left can no
            // longer be relied on to show where it went. It must go in the very step that crosses
            // an edge, neither earlier nor later. The left edge is not tested, as no case flies
            // that way.
            bool outside = after.x > 320 || after.y < 0 || after.y > 180;
            left = !inArea(bullet);
            ASSERT_EQ(left, outside) << "frame " << frame << " at " << after.x << "," << after.y;
            if (!left) {
                EXPECT_NEAR(bullet->getPositionX(), after.x, 1e-3);
                EXPECT_NEAR(bullet->getPositionY(), after.y, 1e-3);
            }
        }
        EXPECT_TRUE(left);
    }
}

TEST_F(BulletTest, StandsStillWhileTheWorldIsPaused) {
    Bullet* bullet = fire(PISTOL, 100, 90, 0);
    GameState::getInstance()->paused = true;
    driver.step(5);
    EXPECT_EQ(bullet->getPosition(), engine::Vec2(100, 90));
    GameState::getInstance()->paused = false;
    driver.step();
    // One step's worth of 6, so the five paused frames were not saved up and made good afterwards.
    EXPECT_EQ(bullet->getPosition(), engine::Vec2(106, 90));
}

TEST_F(BulletTest, PenetratingBulletLandsOnceOnEachOfThreeOverlappingTargets) {
    struct Case {
        int weapon;
        bool penetrating;
        std::vector<int> expected[3];
        int bursts;
    };
    // The targets stand 10 apart and overlap. The piercing sniper shot gives 500 to each, once,
    // although it spends several frames inside them; the pistol shot is spent on the first.
    const Case cases[] = {
        {SNIPER, true, {{500}, {500}, {500}}, 3},
        {PISTOL, false, {{100}, {}, {}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weapon);
        TestTarget* targets[3] = {addTarget(150, 80), addTarget(160, 80), addTarget(170, 80)};
        Bullet* bullet = fire(c.weapon, 100, 90, 0);
        bullet->setPenetrating(c.penetrating);
        // Bursts live for a few frames only; keep each one alive to count it once.
        std::set<BulletImpact*> bursts;
        for (int frame = 0; frame < 40; ++frame) {
            driver.step();
            // insert reports true only for a burst not seen before, so each is retained once and
            // released once at the end of the case.
            for (BulletImpact* burst : driver.findAll<BulletImpact>())
                if (bursts.insert(burst).second) burst->retain();
        }
        EXPECT_FALSE(inArea(bullet));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(targets[i]->damage, c.expected[i]) << "target " << i;
            // Cleared away so the next case's bullet meets its own targets only.
            targets[i]->removeFromParent();
        }
        EXPECT_EQ(static_cast<int>(bursts.size()), c.bursts);
        for (BulletImpact* burst : bursts)
            burst->release();
    }
}

TEST_F(BulletTest, RingBulletBackForANewFlightLandsAgainOnATargetItWentThrough) {
    TestTarget* target = addTarget(150, 80);
    Bullet* bullet = fire(SNIPER, 100, 90, 0);
    bullet->setPenetrating(true);
    driver.step(30);
    ASSERT_EQ(target->damage, std::vector<int>{500});
    // Sends the ring round so that the same object, and not a fresh one, makes the second flight.
    cycleRingTo(bullet);
    ASSERT_EQ(fire(SNIPER, 100, 90, 0), bullet);
    // Set again because the bullet came back from the ring as an ordinary one.
    bullet->setPenetrating(true);
    driver.step(30);
    // A bullet has to forget the targets it went through when it starts again. If it did not, the
    // second flight would pass this one without a hit.
    EXPECT_EQ(target->damage, (std::vector<int>{500, 500}));
}

TEST_F(BulletTest, GrenadeAndRocketGoOffLowPastTheirTargetOrAtTheKerb) {
    struct Case {
        const char* name;
        bool rocket;
        engine::Vec2 start;
        float direction;
        engine::Vec2 target;
        bool explodes;
        engine::Vec2 blast;
    };
    // At 30 degrees a step of 8 moves about 6.93 across and 4 down.
    const float dx30 = 8 * std::cos(30 * 3.14159265f / 180);
    // The blast appears 20 to the right of where the shot went off. At the kerb, 11 steps give x
    // of about 136.2, so the blast is near 156.2. Past the target, 12 steps from 60 give 156 and
    // the blast is at 176. The rocket reaches 280 after 10 steps, and its blast is also 20 lower,
    // at (300, 40).
    const Case cases[] = {
        // 62, 58, ... 22, 18: the first step that starts below 20 goes off.
        {"kerb", false, {60, 62}, 30, {320, 0}, true, {60 + 11 * dx30 + 20, 18}},
        // 148 is short of the target, 156 past it.
        {"past target", false, {60, 60}, 0, {150, 0}, true, {176, 60}},
        {"too high", false, {60, 120}, 0, {150, 0}, false, {}},
        // The rocket aims at (280, 80) unless told otherwise; its blast sits lower.
        {"rocket", true, {200, 60}, 0, {280, 80}, true, {300, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.clearSounds();
        BulletGrenade* grenade = nullptr;
        if (c.rocket) {
            // No target is set for the rocket, so the check below on its target position reads the
            // default.
            grenade = level->add(Rocket::create(), c.start.x, c.start.y);
        } else {
            grenade = level->add(BulletGrenade::create(), c.start.x, c.start.y);
            grenade->setTargetPosition(c.target);
        }
        EXPECT_EQ(grenade->getTargetPosition(), c.target);
        grenade->setDirection(c.direction);
        grenade->setSpeed(8);
        // Held so it can still be asked where it is once it has left.
        grenade->retain();
        // Enough steps for every case to finish, yet few enough for a blast to be still playing.
        // The shot that is too high covers 264 points in 33 steps and is past the right edge at
        // 324.
        driver.step(40);
        EXPECT_FALSE(inArea(grenade));
        grenade->release();
        std::vector<RocketExplosion*> blasts = driver.findAll<RocketExplosion>();
        ASSERT_EQ(blasts.size(), c.explodes ? 1u : 0u);
        if (!c.explodes) continue;
        EXPECT_NEAR(blasts[0]->getPositionX(), c.blast.x, 1e-3);
        EXPECT_NEAR(blasts[0]->getPositionY(), c.blast.y, 1e-3);
        EXPECT_EQ(blasts[0]->getStrength(), 100);
        EXPECT_EQ(blasts[0]->getSpeed(), 0);
        EXPECT_EQ(playedCount("sfx_rocket_explode.m4a"), 1);
        // Removed so that the next case counts its own blast only.
        blasts[0]->removeFromParent();
    }
}

TEST_F(BulletTest, ExplosionLandsOnAnOverlappingTargetEveryStepOfItsAnimation) {
    // The length of the blast comes from its animation, so the frames must be loaded before it is
    // made.
    GameSprite::cacheSprites("sprite_explosions");
    ASSERT_TRUE(hasFrames("explosionA9")) << "needs the asset pack";
    TestTarget* target = addTarget(150, 50);
    BulletGrenade* grenade = level->add(BulletGrenade::create(), 100, 60);
    grenade->setTargetPosition({140, 0});
    grenade->setSpeed(8);
    int stepsWithBlast = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Counted before the step, so each count stands for one step the blast is about to take.
        // That is why the number can be compared exactly with the hits on the target.
        if (!driver.findAll<RocketExplosion>().empty()) ++stepsWithBlast;
        driver.step();
    }
    EXPECT_TRUE(driver.findAll<RocketExplosion>().empty());
    // Nine frames at 12 a second: about 45 steps.
    EXPECT_GE(stepsWithBlast, 44);
    EXPECT_LE(stepsWithBlast, 46);
    // One hit of 100 for each step: a blast does not remember whom it has struck, as a piercing
    // bullet does.
    EXPECT_EQ(target->damage, std::vector<int>(stepsWithBlast, 100));
}

TEST_F(BulletTest, ExplosionStaysOnTheScrollingStreet) {
    GameState::getInstance()->scrollSpeed = 1.5f;
    RocketExplosion* blast = level->add(RocketExplosion::create(), 200, 60);
    blast->setSpeed(0);
    driver.step(4);
    // With no speed of its own it moves with the street alone: 4 steps of 1.5 take it from 200 to
    // 194.
    EXPECT_NEAR(blast->getPositionX(), 194, 1e-4);
    EXPECT_EQ(blast->getPositionY(), 60);
}

TEST_F(BulletTest, TheTwoHundredAndFirstShotTakesTheFirstBulletEvenInFlight) {
    Bullet* first = fire(PISTOL, 100, 90, 0);
    driver.step(2);
    // The other 199 bullets are fired with no step in between, so the first one is still in flight
    // when its turn comes round again.
    for (int i = 1; i < BulletPool::poolSize; ++i)
        EXPECT_NE(fire(PISTOL, 20, 20, 0), first);
    ASSERT_TRUE(inArea(first));
    Bullet* again = fire(PISTOL, 50, 30, 0);
    ASSERT_EQ(again, first);
    // The bullet was already a child of the area, and firing it again must not list it twice.
    EXPECT_EQ(std::count(area->getChildren().begin(), area->getChildren().end(), first), 1);
    EXPECT_EQ(first->getPosition(), engine::Vec2(50, 30));
    driver.step();
    // It goes on from the new muzzle at its usual 6 a step, with nothing left of the first flight.
    EXPECT_EQ(first->getPosition(), engine::Vec2(56, 30));
}

TEST_F(BulletTest, LaserBulletBackFromTheRingIsAnOrdinaryBullet) {
    // A bullet can reach its next shot by two ways, after leaving the screen or straight out of
    // the air, and both must strip what the laser shot put on it.
    for (bool leftTheScreen : {true, false}) {
        SCOPED_TRACE(leftTheScreen ? "after leaving the screen" : "taken while in flight");
        // The laser rifle's fully charged shot.
        Bullet* laser = fire(LASER, 100, 90, 0);
        laser->setStrength(1500);
        laser->getGameSprite()->setScale(1.5f, 1.5f);
        laser->getGameSprite()->setSprite("sprite_bullets", "laserRifleBulletBig", 1);
        laser->setPenetrating(true);
        // 30 steps carry it off the screen; 2 leave it in the area, and the next line makes sure
        // of that.
        driver.step(leftTheScreen ? 30 : 2);
        ASSERT_EQ(inArea(laser), !leftTheScreen);
        cycleRingTo(laser);

        Bullet* shot = fire(SHOTGUN, 100, 90, 0);
        ASSERT_EQ(shot, laser);
        GameSprite* sprite = shot->getGameSprite();
        EXPECT_FALSE(shot->isPenetrating());
        // These are the shotgun's own values, in place of the strength of 1500 and the scale of
        // 1.5 set above.
        EXPECT_EQ(shot->getStrength(), 100);
        EXPECT_EQ(shot->getSpeed(), 8);
        EXPECT_EQ(sprite->getScaleX(), 1);
        EXPECT_EQ(sprite->getScaleY(), 1);
        EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 0.5f));
        // Without the art the sprite has no frames, and the test still checks the rest.
        EXPECT_EQ(sprite->getNumberOfFrames(), hasFrames("bulletShotgun1") ? 1 : 0);
        if (hasFrames("bulletShotgun1")) {
            EXPECT_EQ(
                sprite->getSpriteFrame(),
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("bulletShotgun1"));
        }
        const engine::Size& frame = sprite->getContentSize();
        // The collision box must follow the new picture. One left over from the big laser bullet
        // would hit things the shotgun bullet does not touch.
        EXPECT_EQ(sprite->getCollisionBox(), engine::Rect(0, 0, frame.width, frame.height));

        // And it bursts on the first thing it meets.
        TestTarget* first = addTarget(150, 80);
        // Overlaps the first target, so a bullet that still pierced would strike this one as well.
        TestTarget* second = addTarget(170, 80);
        driver.step(20);
        EXPECT_EQ(first->damage, std::vector<int>{100});
        EXPECT_TRUE(second->damage.empty());
        first->removeFromParent();
        second->removeFromParent();
    }
}

TEST_F(BulletTest, BulletLeavingTheScreenTurnsBackIntoAPlainBullet) {
    // Made outside the ring, so it shows the defaults of a bullet no weapon has set up.
    Bullet* bullet = Bullet::create(-10);
    EXPECT_EQ(bullet->getDirection(), -10);
    EXPECT_EQ(bullet->getStrength(), 100);
    EXPECT_EQ(bullet->getSpeed(), 4);
    EXPECT_EQ(bullet->getGameSprite()->getCollisionBox(), engine::Rect(0, 0, 4, 4));
    bullet->setPenetrating(true);
    bullet->getGameSprite()->setSprite("sprite_bullets", "bulletSniper", 1);
    bullet->addToParent(area, 0);
    // Two points from the edge: one step of 4 at this slight climb takes it to about 321.9, which
    // is outside.
    bullet->setPosition(318, 90);
    // Leaving the area drops the area's reference, and the bullet is still read after that.
    bullet->retain();
    driver.step();
    EXPECT_FALSE(inArea(bullet));
    // The reset comes with leaving the screen itself; the bullet has not been through the ring
    // here.
    EXPECT_FALSE(bullet->isPenetrating());
    if (hasFrames("basic1")) {
        EXPECT_EQ(bullet->getGameSprite()->getSpriteFrame(),
                  engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("basic1"));
    }
    bullet->release();
}

TEST_F(BulletTest, CleaverSticksInItsTargetAndRidesAlongWithIt) {
    TestTarget* target = addTarget(200, 60);
    BulletCleaver* cleaver = level->add(BulletCleaver::create(), 100, 70);
    cleaver->setTargetPosition({216, 76});
    // The start is taken from where the cleaver was when it got its target, so it must be placed
    // first.
    EXPECT_EQ(cleaver->getStartPosition(), engine::Vec2(100, 70));
    // A slight climb towards a point a little above the thrower.
    EXPECT_LT(cleaver->getDirection(), 0);
    EXPECT_GT(cleaver->getDirection(), -5);
    // One of three throw sounds is played, whichever it may be, so the three counts have to add up
    // to one.
    int throws = playedCount("sfx_cleaver_throw1.m4a") + playedCount("sfx_cleaver_throw2.m4a") +
                 playedCount("sfx_cleaver_throw3.m4a");
    EXPECT_EQ(throws, 1);

    float spin = cleaver->getRotation();
    driver.step();
    EXPECT_NEAR(cleaver->getRotation(), spin + BulletCleaver::rotationSpeed, 1e-3);
    // Stops as soon as it sticks; the limit keeps a miss from running on for ever.
    for (int frame = 0; frame < 60 && !cleaver->isStuck(); ++frame)
        driver.step();
    ASSERT_TRUE(cleaver->isStuck());
    // It becomes a child of the target, and that is what makes it ride along. From here its own
    // position is in the target's space.
    EXPECT_EQ(cleaver->getParent(), target);
    EXPECT_EQ(cleaver->getLocalZOrder(), -1000);
    EXPECT_EQ(cleaver->getRotation(), 90);
    EXPECT_EQ(target->damage, std::vector<int>{100});
    EXPECT_EQ(playedCount("sfx_cleaver_hit.m4a"), 1);

    // Taken in world space, because its position within the target stays the same when the target
    // moves.
    engine::Vec2 stuckAt = cleaver->convertToWorldSpace({0, 0});
    target->setPosition(target->getPosition() + engine::Vec2(-30, 5));
    driver.step(10);
    engine::Vec2 now = cleaver->convertToWorldSpace({0, 0});
    EXPECT_NEAR(now.x, stuckAt.x - 30, 1e-3);
    EXPECT_NEAR(now.y, stuckAt.y + 5, 1e-3);
    EXPECT_EQ(cleaver->getRotation(), 90);
    // It stays in the target for ten more frames without landing again.
    EXPECT_EQ(target->damage, std::vector<int>{100});
    // A later hit on the cleaver changes nothing.
    cleaver->impact(target);
    EXPECT_EQ(cleaver->getParent(), target);
    EXPECT_EQ(playedCount("sfx_cleaver_hit.m4a"), 1);
}

TEST_F(BulletTest, HitScanAgreesWithSpriteCollisionForTurnedAndScaledBullets) {
    // An area that is not at the world origin, as on a taller screen.
    area->setPosition(7, 13);
    TestTarget* target = addTarget(150, 80);
    std::vector<Bullet*> bullets;
    // Lays the bullets in 6 rows of 10, 9 apart, with a mix of turns and scales. Number 13, for
    // example, is a sniper bullet at (137, 69), turned 31 degrees and scaled 1 by 1.5.
    for (int i = 0; i < 60; ++i) {
        Bullet* bullet = fire(i % 2 == 0 ? PISTOL : SNIPER, 110 + (i % 10) * 9.0f,
                              60 + (i / 10) * 9.0f, static_cast<float>(i * 37 % 180) - 90);
        bullet->getGameSprite()->setScale(0.5f + (i % 4) * 0.5f, 1 + (i % 3) * 0.5f);
        bullet->setPenetrating(true);
        bullets.push_back(bullet);
    }
    std::vector<Bullet*> expected;
    // The sprites' own collision test is the yardstick. Nothing steps between the two answers, so
    // both see the bullets in the same places.
    for (Bullet* bullet : bullets)
        if (bullet->getGameSprite()->isCollidingWith(target->getGameSprite()))
            expected.push_back(bullet);
    // Some bullets must touch and some must miss, or a scan that found nothing or took everything
    // could agree by chance.
    ASSERT_FALSE(expected.empty());
    ASSERT_LT(expected.size(), bullets.size());
    std::vector<Bullet*> found;
    BulletHits scan;
    scan.forEachHit(target, [&](Bullet& bullet) { found.push_back(&bullet); });
    // Sorted because the scan may report in another order; the test is about which bullets are
    // found.
    std::sort(found.begin(), found.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

TEST_F(BulletTest, EachTargetSeesTheBulletsInPlayAtTheMomentItLooks) {
    TestTarget* first = addTarget(150, 80);
    TestTarget* second = addTarget(150, 80);
    // One scan serves all the looks below, so anything it keeps between calls has to notice
    // bullets that come, go or change parent.
    BulletHits scan;
    auto landed = [&](TestTarget* target) {
        std::vector<Bullet*> found;
        scan.forEachHit(target, [&](Bullet& bullet) { found.push_back(&bullet); });
        return found;
    };
    Bullet* early = fire(PISTOL, 160, 90, 0);
    EXPECT_EQ(landed(first), std::vector<Bullet*>{early});
    // Gone after the first target's hit, before the second looks.
    early->impact(first);
    EXPECT_TRUE(landed(second).empty());
    // Fired in between, and a bullet of another kind made afresh.
    Bullet* late = fire(SNIPER, 160, 90, 0);
    EXPECT_EQ(landed(second), std::vector<Bullet*>{late});
    late->removeFromParent();
    // Added by addChild alone, without the ring or addToParent, and still it has to be found.
    Bullet* fresh = Bullet::create();
    area->addChild(fresh);
    fresh->setPosition(160, 90);
    // Stands in the same spot as the bullet, to show that other objects are passed over.
    GameObject* notABullet = GameObject::create();
    area->addChild(notABullet);
    notABullet->setPosition(160, 90);
    EXPECT_EQ(landed(second), std::vector<Bullet*>{fresh});
    // A target under another parent looks at that parent's bullets only.
    engine::Node* convoy = engine::Node::create();
    area->addChild(convoy);
    TestTarget* rider = TestTarget::create();
    convoy->addChild(rider);
    rider->setPosition(150, 80);
    // The fresh bullet overlaps the rider on screen but belongs to the area, so the rider does not
    // see it.
    EXPECT_TRUE(landed(rider).empty());
    Bullet* riding = Bullet::create();
    convoy->addChild(riding);
    riding->setPosition(160, 90);
    EXPECT_EQ(landed(rider), std::vector<Bullet*>{riding});
    // It holds the other way round too: the convoy's bullet stays hidden from a target in the
    // area.
    EXPECT_EQ(landed(second), std::vector<Bullet*>{fresh});
}

TEST_F(BulletTest, BurstsFromTheRingPlayAndLeaveEachTimeTheRingComesRound) {
    TestTarget* target = addTarget(200, 80);
    // Enough hits for every burst of the ring to be placed twice over.
    for (int shot = 0; shot < 2 * BulletPool::burstCount + 3; ++shot) {
        // Fired so close that it lands within the next step.
        fire(PISTOL, 190, 90, 0);
        driver.step();
        ASSERT_FALSE(driver.findAll<BulletImpact>().empty()) << "no burst for shot " << shot;
    }
    // One hit for each shot, so no burst below was owed to a bullet that struck twice.
    EXPECT_EQ(target->damage.size(), static_cast<std::size_t>(2 * BulletPool::burstCount + 3));
    // A burst placed again animates again, so each one leaves once it has played.
    driver.step(40);
    EXPECT_TRUE(driver.findAll<BulletImpact>().empty());
}
