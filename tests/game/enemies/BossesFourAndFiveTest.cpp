// The zone 4 boss and the final boss in a bare wave with Tom: where they can be hurt, what they
// fire, how the final boss changes stages and how each fight ends.
#include "EnemyFixture.h"

#include "enemies/BossHealthBar.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyMechPaws.h"
#include "enemies/boss4/Boss4Enemy.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "player/RocketExplosion.h"

#include <cstdlib>
#include <set>

namespace {

class BigBossTest : public BossFightTest {
protected:
    BigBossTest() : BossFightTest(11) {}
    // The base fixture is set up first, then the sheets the two bosses draw from. A missing sheet
    // fails here by name, before a test can trip over an absent frame.
    void SetUp() override {
        BossFightTest::SetUp();
        for (const char* sheet :
             {"sprite_boss4", "sprite_boss5_idle", "sprite_boss5_stage1",
              "sprite_boss5_stage2_move", "sprite_boss5_stage2_attack", "sprite_boss5_stage3"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
    }
    // The observer is static and a test's lambda holds a reference to a local counter. Left in
    // place, it would write to that dead variable when the next test spawns a cat.
    void TearDown() override {
        BossFightTest::TearDown();
        EnemySpawner::setSpawnObserver(nullptr);
    }

    // A final boss landed and standing, then with its first two bars emptied: its last stage.
    Boss5Enemy* finalBossInItsLastStage() {
        Boss5Enemy* boss = startWith(Boss5Enemy::create(), 121, 30);
        EXPECT_TRUE(stepUntil(
            [&] { return boss->getBossState() == Boss5Enemy::STATE_STAGE1_STANDING; }, 300));
        // Each pass empties one bar, takes one step for the boss to notice, and then waits 3.1 s
        // for the end state to give way to the next stage.
        for (int stage = 0; stage < 2; ++stage) {
            state->bossHealth = 0;
            driver.step();
            driver.stepSeconds(3.1f);
        }
        // A fatal assertion cannot be used in a function that returns a value, so this one only
        // records the failure. Callers that depend on the stage assert it again.
        EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
        return boss;
    }

    // A round of `strength` into the middle of the on-screen part of `target`'s collision box.
    Bullet* shootAtBox(GameObject* target, int strength = 100) {
        // The box is in the sprite's own space. Its corner goes to world space, where the right
        // side can be cut off at 300, and the middle then goes into the space of the game area,
        // which is the bullet's parent. A box from 260 to 360 is cut to 260 to 300 and hit at 280.
        const engine::Rect& box = target->getGameSprite()->getCollisionBox();
        engine::Vec2 low = target->getGameSprite()->convertToWorldSpace(box.origin);
        float right = std::min(low.x + box.size.width, 300.0f);
        engine::Vec2 mid{(low.x + right) / 2, low.y + box.size.height / 2};
        Bullet* bullet = BulletPool::getInstance()->getBullet(0);
        bullet->setStrength(strength);
        bullet->setPosition(level->getGameArea()->convertToNodeSpace(mid));
        bullet->addToParent(level->getGameArea(), 4000);
        return bullet;
    }
};

TEST_F(BigBossTest, TheZoneFourBossCannotBeHurtWhileAwayAndComesBackToItsSpot) {
    Boss4Enemy* boss = startWith(Boss4Enemy::create(), 212, 30);
    int cats = 0;
    // The observer counts the spawns as they happen, so a cat that has already died or left still
    // counts.
    EnemySpawner::setSpawnObserver([&](int, float, float) { ++cats; });
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss4Enemy::STATE_STANDING; }, 10));
    EXPECT_TRUE(state->bossActive);
    EXPECT_EQ(state->scrollSpeed, 0);
    engine::Vec2 home = boss->getHomePosition();
    ASSERT_TRUE(
        stepUntil([&] { return boss->getState() == Boss4Enemy::STATE_JUMPBACK_CROUCH; }, 60 * 60));
    // The time away is measured from the crouch before the leap, so it includes both leaps as well
    // as the wait.
    long leapFrame = driver.frame();
    ASSERT_TRUE(
        stepUntil([&] { return boss->getState() == Boss4Enemy::STATE_WAITINGFORENEMIES; }, 200));
    EXPECT_GT(boss->getPositionX(), 320);
    // Five rounds at the default strength would take 500 if any of them counted; the health has to
    // stay exactly as it was.
    int before = state->bossHealth;
    for (int i = 0; i < 5; ++i) {
        shootAtBox(boss);
        driver.step();
    }
    EXPECT_EQ(state->bossHealth, before);
    // Back on its spot it makes its next move at once.
    auto away = [&] {
        int now = boss->getState();
        return now == Boss4Enemy::STATE_WAITINGFORENEMIES ||
               now == Boss4Enemy::STATE_JUMPFORWARD_AIR ||
               now == Boss4Enemy::STATE_JUMPFORWARD_CROUCH;
    };
    // The wait, the crouch and the flight forward all count as away. The first state outside these
    // three is the move it makes on landing, and that ends the search.
    ASSERT_TRUE(stepUntil([&] { return !away(); }, 20 * 60))
        << boss->getState() << " at " << boss->getPositionX() << " frames "
        << driver.frame() - leapFrame;
    // At 60 steps a second this allows 690 to 810 steps for the whole absence.
    EXPECT_NEAR((driver.frame() - leapFrame) / 60.0, 12.5, 1.0);
    // The position is compared exactly: a landing that is slightly off would add up over many
    // leaps.
    EXPECT_EQ(boss->getPosition(), home);
    // A cat every 0.4 s for the ten seconds it calls them.
    EXPECT_GE(cats, 24);
    // Ten seconds at one cat every 0.4 s makes 25; the bounds leave room for one at either end and
    // for frame rounding.
    EXPECT_LE(cats, 27);
    // It may already crouch for its next leap: one step puts its hit box back on the new pose.
    driver.step();
    shootAtBox(boss);
    driver.step();
    EXPECT_EQ(state->bossHealth, before - 100);
}

// After its laser the zone 4 boss stands its three seconds; back on its spot after a leap, the
// time it spent away has already run them, so it makes its next move as it lands.
TEST_F(BigBossTest, TheZoneFourBossStandsThreeSecondsAfterItsLaserButNoneAfterItsLeap) {
    Boss4Enemy* boss = startWith(Boss4Enemy::create(), 212, 30);
    // Gives 0 when the boss is already in another state, which is what the leap case expects. The
    // limit of 600 steps keeps a boss that never moves on from hanging the test.
    auto framesStanding = [&] {
        int frames = 0;
        while (boss->getState() == Boss4Enemy::STATE_STANDING && frames < 10 * 60) {
            driver.step();
            ++frames;
        }
        return frames;
    };
    bool sawLaser = false, sawLeap = false;
    // Which move comes next is not set here, so up to 12 are watched until both a laser and a leap
    // have been seen.
    for (int move = 0; move < 12 && !(sawLaser && sawLeap); ++move) {
        ASSERT_TRUE(stepUntil(
            [&] {
                return boss->getState() == Boss4Enemy::STATE_FIRINGLASER ||
                       boss->getState() == Boss4Enemy::STATE_JUMPFORWARD_CROUCH;
            },
            30 * 60));
        int landing = boss->getState();
        // Runs to the first step in which the laser or the landing crouch is over, so that the
        // count of standing steps starts right there.
        ASSERT_TRUE(stepUntil([&] { return boss->getState() != landing; }));
        int stood = framesStanding();
        if (landing == Boss4Enemy::STATE_JUMPFORWARD_CROUCH) {
            sawLeap = true;
            EXPECT_EQ(stood, 0) << "after the leap, now in state " << boss->getState();
        } else {
            sawLaser = true;
            // Three seconds are 180 steps, with two to spare for rounding.
            EXPECT_NEAR(stood, 3 * 60, 2) << "after the laser";
        }
    }
    EXPECT_TRUE(sawLaser && sawLeap);
}

TEST_F(BigBossTest, TheZoneFourLaserIsOneBoltAStepSweptFromOneSixtyToOneEighty) {
    Boss4Enemy* boss = startWith(Boss4Enemy::create(), 212, 30);
    ASSERT_TRUE(
        stepUntil([&] { return boss->getState() == Boss4Enemy::STATE_FIRINGLASER; }, 60 * 60));
    // Bolts are told apart by address and stay in flight over many steps. The set lets each be
    // counted once, and keep is called on each new one before the next step.
    std::set<EnemyBullet*> bolts;
    std::set<float> angles;
    int steps = 0;
    while (boss->getState() == Boss4Enemy::STATE_FIRINGLASER && steps < 100) {
        for (EnemyBullet* bolt : driver.findAll<EnemyBullet>()) {
            if (!bolts.insert(bolt).second) continue;
            keep(bolt);
            EXPECT_EQ(bolt->getStrength(), Boss4Enemy::laserStrength);
            angles.insert(bolt->getDirection());
        }
        driver.step();
        ++steps;
    }
    // Three frames at 12 a second.
    EXPECT_NEAR(static_cast<int>(bolts.size()), 15, 1);
    EXPECT_NEAR(steps, static_cast<int>(bolts.size()), 1);
    // The set drops repeats: it shows that these three angles occur and none between them, not how
    // many bolts take each.
    EXPECT_EQ(angles, (std::set<float>{160, 170, 180}));
    EXPECT_EQ(soundsNamed("gun_laserRifle_fire.m4a") > 0, true);
}

TEST_F(BigBossTest, TheZoneFourBossEndsTheWaveThreeAndAHalfSecondsAfterItFalls) {
    Boss4Enemy* boss = startWith(Boss4Enemy::create(), 212, 30);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss4Enemy::STATE_STANDING; }, 10));
    // The counter is static and may already hold calls from earlier tests, so it is compared with
    // its value at this point.
    int ends = Level::getEndLevelCalls();
    state->bossHealth = 0;
    driver.step();
    EXPECT_EQ(boss->getState(), Boss4Enemy::STATE_DEAD);
    EXPECT_EQ(soundsNamed("dialogue_boss4_death.m4a"), 1);
    // The two waits enclose the 3.5 s: no call yet after 3.4 s, exactly one after 3.6 s.
    driver.stepSeconds(3.4f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends);
    driver.stepSeconds(0.2f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);
}

TEST_F(BigBossTest, TheFinalBossCrushesEveryCatAndItsBarChangesColourWithEachStage) {
    Boss5Enemy* boss = startWith(Boss5Enemy::create(), 121, 30);
    LevelEnemy* mech = keep(spawn(EnemyMechPaws::create(), 250, 50));
    EXPECT_GT(boss->getPositionY(), 180);
    ASSERT_TRUE(stepUntil([&] { return boss->getBossState() == Boss5Enemy::STATE_ENTRY; }, 10));
    // The cat is still alive while the boss is coming down, so what kills it is the landing and
    // not the start of the entry.
    EXPECT_EQ(mech->getState(), LevelEnemy::STATE_ALIVE);
    // The boss starts above 180 and comes down to a height of 30; the step after that gives the
    // landing time to reach the cat.
    ASSERT_TRUE(stepUntil([&] { return boss->getPositionY() <= 30; }, 40));
    driver.step();
    EXPECT_EQ(mech->getState(), LevelEnemy::STATE_EXPLODING);
    ASSERT_TRUE(
        stepUntil([&] { return boss->getBossState() == Boss5Enemy::STATE_STAGE1_STANDING; }, 200));
    EXPECT_EQ(state->bossMaxHealth, Boss5Enemy::stage1Health);
    EXPECT_EQ(BossHealthBar::getColor(), BossHealthBar::COLOR_GREEN);

    // Health is emptied by hand instead of by shooting, and the boss notices on its next step. The
    // end state comes first; the next bar is filled only when that state is over.
    state->bossHealth = 0;
    driver.step();
    EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE1_END);
    // Between stages it takes nothing.
    shootAtBox(boss);
    driver.stepSeconds(3.1f);
    EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE2_STANDING);
    // The new bar starts completely full, so the round fired during the end state has taken
    // nothing from it.
    EXPECT_EQ(state->bossHealth, Boss5Enemy::stage2Health);
    EXPECT_EQ(state->bossMaxHealth, Boss5Enemy::stage2Health);
    EXPECT_EQ(BossHealthBar::getColor(), BossHealthBar::COLOR_YELLOW);

    state->bossHealth = 0;
    driver.step();
    EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE2_END);
    driver.stepSeconds(3.1f);
    EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
    EXPECT_EQ(state->bossMaxHealth, Boss5Enemy::stage3Health);
    EXPECT_EQ(BossHealthBar::getColor(), BossHealthBar::COLOR_RED);
}

TEST_F(BigBossTest, TheFinalBossShrugsOffBlastsAndIsPushedBackByHitsInItsLastStage) {
    Boss5Enemy* boss = startWith(Boss5Enemy::create(), 121, 30);
    ASSERT_TRUE(
        stepUntil([&] { return boss->getBossState() == Boss5Enemy::STATE_STAGE1_STANDING; }, 300));
    int before = state->bossHealth;
    RocketExplosion* blast = RocketExplosion::create();
    // The round's position is reused for the blast, so both are at the boss in the same step. Were
    // the blast to count, the loss would be more than the round's 100.
    engine::Vec2 at = shootAtBox(boss)->getPosition();
    level->add(blast, at.x, at.y - 10, 4000);
    driver.step();
    // The round hurt; the blast did not.
    EXPECT_EQ(state->bossHealth, before - 100);

    state->bossHealth = 0;
    driver.step();
    driver.stepSeconds(3.1f);
    state->bossHealth = 0;
    driver.step();
    driver.stepSeconds(3.1f);
    ASSERT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
    // Walk it into view.
    ASSERT_TRUE(stepUntil([&] { return boss->getPositionX() < 150; }, 60 * 60));
    // One round on each side of heavyHit: below it the boss is pushed by lightPush, from it
    // upwards by heavyPush.
    for (int strength : {100, 1500}) {
        SCOPED_TRACE(strength);
        float x = boss->getPositionX();
        shootAtBox(boss, strength);
        driver.step();
        float push =
            strength < Boss5Enemy::heavyHit ? Boss5Enemy::lightPush : Boss5Enemy::heavyPush;
        // The 0.1 is the same for both rounds, so the difference between them is the push alone.
        EXPECT_NEAR(boss->getPositionX() - x, push + 0.1f, 0.01f);
    }
}

TEST_F(BigBossTest, TheFinalBossReachingTheLeftEdgeKillsTomAndBeatenItEndsTheWave) {
    Boss5Enemy* boss = finalBossInItsLastStage();
    ASSERT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
    int ends = Level::getEndLevelCalls();
    state->bossHealth = 0;
    driver.step();
    driver.stepSeconds(0.25f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);

    // Tom has to be able to die in this half, so the static switch is turned off before the second
    // boss is brought in.
    PlayableBase::invincible = false;
    Boss5Enemy* second = finalBossInItsLastStage();
    // Puts the boss just short of the left edge, which saves walking it across the whole screen.
    second->setPositionX(0.2f);
    driver.step(2);
    EXPECT_EQ(state->playerHealth, 0);
    // After killing Tom the boss is gone from the game area as well.
    EXPECT_FALSE(inArea(second));
}

TEST_F(BigBossTest, AnUndyingTomThrowsTheWreckBackAndTheLastStageGoesOnToItsEnd) {
    Boss5Enemy* boss = finalBossInItsLastStage();
    ASSERT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
    int ends = Level::getEndLevelCalls();
    // The stage's health is noted before the boss reaches the edge: being thrown back must neither
    // refill the bar nor drain it.
    int health = state->bossHealth;
    boss->setPositionX(0.2f);
    driver.step(2);
    // Back at the right edge where it came in, still crawling, its bar as it was.
    ASSERT_TRUE(inArea(boss));
    EXPECT_GT(boss->getPositionX(), 300);
    EXPECT_EQ(boss->getBossState(), Boss5Enemy::STATE_STAGE3);
    EXPECT_EQ(state->bossHealth, health);
    float x = boss->getPositionX();
    // It has to be moving left again after the throw, or the last stage would come to a standstill
    // at the right edge.
    driver.step(10);
    EXPECT_LT(boss->getPositionX(), x);
    state->bossHealth = 0;
    driver.step();
    driver.stepSeconds(0.25f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);
}

} // namespace
