// The bosses of zones 1 to 3 in a bare wave with Tom: when each can be hurt, what its thrown
// things do to it, and how its death ends the wave.
#include "EnemyFixture.h"

#include "enemies/EnemyStandardNormal.h"
#include "enemies/boss1/Boss1Enemy.h"
#include "enemies/boss1/CarThrowable.h"
#include "enemies/boss1/CarTower.h"
#include "enemies/boss1/DeathCar.h"
#include "enemies/boss2/Boss2Enemy.h"
#include "enemies/boss3/Boss3Enemy.h"
#include "enemies/boss3/Orb.h"
#include "level/Level.h"

#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

class BossTest : public BossFightTest {
protected:
    BossTest() : BossFightTest(7) {}
    // The sheets of all three bosses are loaded for every test, after the base fixture is ready.
    // The assertion stops a test whose sheet is absent.
    void SetUp() override {
        BossFightTest::SetUp();
        for (const char* sheet : {"sprite_boss1", "sprite_boss2", "sprite_boss3"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
    }

    // Rounds fired into the middle of `target`'s collision box.
    Bullet* shootAtBox(GameObject* target) {
        // The middle of the box is taken in the sprite's space, then carried through world space
        // into that of the game area, where the bullet will live. The whole box counts here, with
        // nothing cut off at the screen's edge.
        const engine::Rect& box = target->getGameSprite()->getCollisionBox();
        engine::Vec2 mid =
            target->getGameSprite()->convertToWorldSpace({box.getMidX(), box.getMidY()});
        engine::Vec2 at = level->getGameArea()->convertToNodeSpace(mid);
        Bullet* bullet = BulletPool::getInstance()->getBullet(0);
        bullet->setPosition(at - engine::Vec2(3, 1));
        bullet->addToParent(level->getGameArea(), 4000);
        return bullet;
    }

    // Counts hits by the health lost, not by the bullets: three rounds that take 300 give 3. A
    // step follows each round so that it can land before the next. Other damage to the boss in
    // that time would be counted too, and a remainder below 100 is dropped.
    int hitsLanded(GameObject* target, int rounds) {
        int before = state->bossHealth;
        for (int i = 0; i < rounds; ++i) {
            shootAtBox(target);
            driver.step();
        }
        return (before - state->bossHealth) / 100;
    }
};

TEST_F(BossTest, TheZoneOneBossIsImmuneUntilItsFirstTauntThenEveryRoundHurts) {
    Boss1Enemy* boss = startWith(Boss1Enemy::create(), 335, 50);
    EXPECT_EQ(state->bossHealth, Boss1Enemy::fullHealth);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_FLOATING_IN; }, 20));
    EXPECT_EQ(state->scrollSpeed, 0);
    EXPECT_EQ(hitsLanded(boss, 5), 0);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_TRANSFORMING; }));
    EXPECT_EQ(hitsLanded(boss, 5), 0);
    // The bar is not shown before the transformation is over. Being active does not yet mean being
    // open to harm: the rounds fired a little further down, with the bar active, still do nothing.
    EXPECT_FALSE(state->bossActive);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_TRANSFORMED; }));
    EXPECT_TRUE(state->bossActive);
    EXPECT_EQ(boss->getTower()->getTowerState(), CarTower::TOWER_DROPPING);
    EXPECT_EQ(hitsLanded(boss, 5), 0);
    // The first taunt is what ends the immunity, and the same rounds now take 100 each.
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_TAUNTING; }, 70));
    EXPECT_EQ(hitsLanded(boss, 3), 3);
    EXPECT_EQ(state->bossHealth, Boss1Enemy::fullHealth - 300);
    // The tower has dropped and settled beside it.
    driver.stepSeconds(2);
    EXPECT_EQ(boss->getTower()->getTowerState(), CarTower::TOWER_LANDED);
    EXPECT_EQ(boss->getTower()->getPositionY(), boss->getTower()->getRestY());
}

// Stacked bottom first: each car of the tower is drawn over the one it rests on, and the car
// stacked on top after a pickup goes over the whole stack.
TEST_F(BossTest, TheZoneOneTowerDrawsEachCarOverTheOneBelowItAndANewCarOnTop) {
    Boss1Enemy* boss = startWith(Boss1Enemy::create(), 335, 50);
    // Sorts the cars by height and checks each neighbouring pair, which is enough to settle the
    // order of the whole stack. Children of the tower that are not cars are passed over.
    auto drawnBottomUp = [&] {
        std::vector<CarThrowable*> cars;
        for (engine::Node* child : boss->getTower()->getChildren())
            if (auto* car = dynamic_cast<CarThrowable*>(child)) cars.push_back(car);
        std::sort(cars.begin(), cars.end(), [](const CarThrowable* a, const CarThrowable* b) {
            return a->getPositionY() < b->getPositionY();
        });
        for (size_t i = 1; i < cars.size(); ++i)
            if (!engine::Node::drawsBefore(cars[i - 1], cars[i])) return false;
        // The count matters as much as the order: a tower with no cars or only one has no pairs
        // and would otherwise pass.
        return cars.size() == static_cast<size_t>(CarTower::carCount);
    };
    EXPECT_TRUE(drawnBottomUp());
    // Once the boss holds a car the tower must again have its full number, so this second check
    // covers the car that was stacked on top.
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_HOLDING; }, 9000));
    EXPECT_TRUE(drawnBottomUp()) << "after the first pickup";
}

TEST_F(BossTest, ACarShotDownInTheZoneOneBossesHandsHurtsItAndSendsItBackToIdle) {
    Boss1Enemy* boss = startWith(Boss1Enemy::create(), 335, 50);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_HOLDING; }, 9000));
    CarThrowable* car = boss->getHeldCar();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->getPhase(), CarThrowable::PHASE_LIFTED);
    int before = state->bossHealth;
    // The loop ends as soon as the car leaves its lifted phase, so no rounds are wasted on the
    // boss behind it. Ten rounds are the limit should the car not break.
    for (int i = 0; i < 10 && car->getPhase() == CarThrowable::PHASE_LIFTED; ++i) {
        shootAtBox(car);
        driver.step();
    }
    // One more step lets the boss react to the loss of its car before its state is read.
    driver.step();
    EXPECT_EQ(boss->getState(), Boss1Enemy::STATE_IDLE);
    EXPECT_EQ(boss->getHeldCar(), nullptr);
    // The car's 3000 and whatever of the rounds went on into the boss.
    EXPECT_LE(state->bossHealth, before - CarThrowable::ownerDamage);
    EXPECT_EQ(state->playerHealth, 100);
}

TEST_F(BossTest, TheZoneOneBossesDeathBlowsUpEveryCatAndTheTowerAndEndsTheWaveAfterTheCrash) {
    Boss1Enemy* boss = startWith(Boss1Enemy::create(), 335, 50);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_IDLE; }));
    LevelEnemy* cat = spawn(EnemyStandardNormal::create(), 250, 40);
    // The explosion can take the cat out of the level and free it. The extra reference keeps it
    // readable and is given back at the end of the test.
    cat->retain();
    // Leaves exactly one round's worth of health, so the single hit below brings it to 0 and
    // starts the death.
    state->bossHealth = 100;
    int ends = Level::getEndLevelCalls();
    ASSERT_EQ(hitsLanded(boss, 1), 1);
    EXPECT_EQ(boss->getState(), Boss1Enemy::STATE_DYING);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_EQ(boss->getTower()->getTowerState(), CarTower::TOWER_EXPLODING);
    EXPECT_EQ(soundsNamed("dialogue_boss1_die.m4a"), 1);

    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss1Enemy::STATE_DEAD; }, 400));
    ASSERT_NE(boss->getDeathCar(), nullptr);
    EXPECT_LE(boss->getDeathCar()->getPositionY(), boss->getPositionY() + 70);
    // The clock starts when the boss turns dead, not when it begins dying; the wave ends 2.5 s
    // later, give or take three steps.
    long crash = driver.frame();
    ASSERT_TRUE(stepUntil([&] { return Level::getEndLevelCalls() > ends; }, 400));
    EXPECT_NEAR((driver.frame() - crash) / 60.0, 2.5, 0.05);
    EXPECT_FLOAT_EQ(boss->getDeathCar()->getPositionY(), boss->getPositionY() + 10);
    // Another second shows that the end is called once and not again on each later step.
    driver.step(60);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);
    cat->release();
}

TEST_F(BossTest, TheZoneTwoBossIsHurtOnlyAfterTheChaseAndItsShellShowsTheDamage) {
    Boss2Enemy* boss = startWith(Boss2Enemy::create(), 225, 50);
    TargetPlayable* tom = driver.find<TargetPlayable>();
    float tomStart = tom->getPositionX();
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss2Enemy::STATE_CHASE; }, 20));
    EXPECT_TRUE(state->bossActive);
    EXPECT_EQ(hitsLanded(boss, 5), 0);
    // Tom falls behind and the chase car brings him back.
    float furthest = tom->getPositionX();
    ASSERT_TRUE(stepUntil([&] {
        furthest = std::min(furthest, tom->getPositionX());
        return boss->getState() == Boss2Enemy::STATE_WAITING;
    }));
    EXPECT_LT(furthest, tomStart - 90);
    EXPECT_NEAR(tom->getPositionX(), tomStart, 8);
    EXPECT_EQ(state->playerWalkSpeed, 0);
    EXPECT_EQ(hitsLanded(boss, 3), 3);

    auto shell = [&] { return boss->getOutside()->getSpriteFrame(); };
    auto frame = [](const char* name) {
        return engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    };
    // The shell changes at two thirds and one third of full health, and the boundary itself
    // already counts as damaged. With a full health of 50000, 33334 still shows the whole shell,
    // 33333 the first damage and 16666 the second.
    state->bossHealth = 2 * Boss2Enemy::fullHealth / 3 + 1;
    driver.step();
    EXPECT_EQ(shell(), frame("boss2VehicleOutside1"));
    state->bossHealth = 2 * Boss2Enemy::fullHealth / 3;
    driver.step();
    EXPECT_EQ(shell(), frame("boss2VehicleDamage1Outside1"));
    state->bossHealth = Boss2Enemy::fullHealth / 3;
    driver.step();
    EXPECT_EQ(shell(), frame("boss2VehicleDamage2Outside1"));

    int ends = Level::getEndLevelCalls();
    state->bossHealth = 0;
    driver.step();
    EXPECT_EQ(boss->getState(), Boss2Enemy::STATE_DEAD);
    // No end after 1.9 s and one after 2.1 s puts the delay at about two seconds.
    driver.stepSeconds(1.9f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends);
    driver.stepSeconds(0.2f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);
}

TEST_F(BossTest, TheZoneTwoThugThrowsTwoToSixBagsABurst) {
    Boss2Enemy* boss = startWith(Boss2Enemy::create(), 225, 50);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss2Enemy::STATE_THROWING; }));
    driver.clearSounds();
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss2Enemy::STATE_THUG_BACK; }));
    // Each bag is counted by the line shouted with it. Only the start of the name is compared, so
    // every variant of the line counts.
    int bags = soundsStartingWith("dialogue_boss2_throw");
    EXPECT_GE(bags, 2);
    EXPECT_LE(bags, 6);
    ASSERT_TRUE(stepUntil([&] { return boss->getState() == Boss2Enemy::STATE_WAITING; }));
}

TEST_F(BossTest, TheZoneThreeBossIsHitOnlyThroughItsRingAndItsOrbsComeBack) {
    Boss3Enemy* boss = startWith(Boss3Enemy::create(), 215, 75);
    driver.step();
    EXPECT_EQ(boss->getState(), Boss3Enemy::STATE_FIGHTING);
    EXPECT_EQ(state->scrollSpeed, 0);
    std::vector<Orb*> orbs = boss->getOrbs();
    // The size is asserted, not just expected, because the test goes on to take orb 12, the middle
    // one of 25.
    ASSERT_EQ(orbs.size(), 25u);
    driver.step();
    for (Orb* orb : orbs)
        EXPECT_EQ(orb->getOrbState(), Orb::STATE_ACTIVE);

    // A round into an orb goes no further.
    Orb* orb = orbs[12];
    shootAtBox(orb);
    driver.step();
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_PASSIVE);
    // The orb swallowed the round: it turned passive and the boss behind it lost nothing.
    EXPECT_EQ(state->bossHealth, Boss3Enemy::fullHealth);
    // A round that is through the ring hurts.
    EXPECT_EQ(hitsLanded(boss, 2), 2);
    // A struck orb is back within 2.1 s, both active and visible, so a gap in the ring does not
    // last.
    driver.stepSeconds(2.1f);
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_ACTIVE);
    EXPECT_TRUE(orb->isVisible());
}

TEST_F(BossTest, TheZoneThreeBossSinksWhenBeatenAndEndsTheWaveThreeSecondsLater) {
    Boss3Enemy* boss = startWith(Boss3Enemy::create(), 215, 75);
    driver.step(2);
    int ends = Level::getEndLevelCalls();
    state->bossHealth = 0;
    driver.step();
    EXPECT_EQ(boss->getState(), Boss3Enemy::STATE_DEAD);
    // The ring goes as soon as the boss dies, so orbs no longer stop rounds or circle a sinking
    // boss.
    EXPECT_EQ(boss->getOrbRing(), nullptr);
    EXPECT_EQ(soundsNamed("dialogue_boss3_scream1.m4a"), 1);
    float y = boss->getPositionY();
    // The waits enclose the three seconds, and the boss must have sunk by more than 20 before the
    // wave ends.
    driver.stepSeconds(2.9f);
    EXPECT_LT(boss->getPositionY(), y - 20);
    EXPECT_EQ(Level::getEndLevelCalls(), ends);
    driver.stepSeconds(0.2f);
    EXPECT_EQ(Level::getEndLevelCalls(), ends + 1);
}

} // namespace
