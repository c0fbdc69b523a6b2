// What the bosses fire and throw at Tom: how each thing hurts him, how the player's fire brings
// it down, and what that does to the boss holding it.
#include "EnemyFixture.h"

#include "enemies/EnemyBullet.h"
#include "enemies/Explosions.h"
#include "enemies/boss1/CarThrowable.h"
#include "enemies/boss2/CashThrowable.h"
#include "enemies/boss3/Orb.h"
#include "enemies/boss3/ThrowableObject.h"
#include "player/BulletImpact.h"

namespace {

// Something that holds a car and feels what happens to it.
class Holder final : public Enemy {
public:
    static Holder* create() { return engine::createAutoreleased<Holder>(); }
    // Far more than one car takes away, so the holder lives and the exact loss can be read from
    // what remains.
    void setStats() override { health = 10000; }
};

class EnemyFireTest : public EnemyTest {
protected:
    void SetUp() override {
        // The base fixture is set up first; the boss sheets are loaded on top of it, before any
        // test makes a boss's things.
        EnemyTest::SetUp();
        for (const char* sheet : {"sprite_boss1", "sprite_boss2", "sprite_boss3"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
    }

    // Pistol rounds into `target` until `done` or `limit` rounds.
    int shootUntil(Enemy* target, const std::function<bool()>& done, int limit = 20) {
        int rounds = 0;
        // The condition is tested before each round, so the result is exactly the number needed,
        // and 0 if it already holds. A target that never gets there returns the limit.
        while (!done() && rounds < limit) {
            shootOnce(target);
            ++rounds;
        }
        return rounds;
    }
};

TEST_F(EnemyFireTest, AnEnemyBulletHurtsTomOnceAsItPassesLowAndFliesOnOffTheScreen) {
    start();
    EnemyBullet* shot = level->add(EnemyBullet::create(180), 150, 60, 3000);
    shot->setStrength(6);
    shot->retain();
    ASSERT_TRUE(stepUntil([&] { return shot->getHasHitPlayer(); }, 100));
    // At the moment of the hit the bullet must have come within its reach of Tom's column, not
    // have struck from afar.
    EXPECT_LT(shot->getPositionX(), tomX + EnemyBullet::hitReach);
    EXPECT_EQ(state->playerHealth, 94);
    EXPECT_TRUE(inArea(shot));
    ASSERT_TRUE(stepUntil([&] { return !inArea(shot); }, 100));
    EXPECT_LT(shot->getPositionX(), EnemyBullet::leaveX);
    // The bullet flew on through Tom's column to the edge, so 94 here means its 6 damage was taken
    // once.
    EXPECT_EQ(state->playerHealth, 94);
    shot->release();

    // Above the reach of Tom's column it flies over him.
    EnemyBullet* high = level->add(EnemyBullet::create(180), 150, 120, 3000);
    high->retain();
    ASSERT_TRUE(stepUntil([&] { return !inArea(high); }, 100));
    // Still the 94 left by the first bullet: one flying at height 120 does nothing.
    EXPECT_EQ(state->playerHealth, 94);
    high->release();
}

TEST_F(EnemyFireTest, APlayerRoundShootsAnEnemyBulletDownAndBurstsOnIt) {
    start();
    EnemyBullet* shot = level->add(EnemyBullet::create(180), 200, 60, 3000);
    shot->retain();
    Bullet* round = BulletPool::getInstance()->getBullet(0);
    // Ten points to the left of the bullet and at the same height, so the two fly into each other
    // within a few steps.
    round->setPosition(190, 60);
    round->addToParent(level->getGameArea(), 4000);
    ASSERT_TRUE(stepUntil([&] { return !inArea(shot); }, 10));
    EXPECT_EQ(round->getParent(), nullptr);
    EXPECT_EQ(driver.findAll<BulletImpact>().size(), 1u);
    EXPECT_FALSE(shot->getHasHitPlayer());
    EXPECT_EQ(state->playerHealth, 100);
    shot->release();
}

TEST_F(EnemyFireTest, ACarShotDownInItsHoldersHandsBlowsUpAndHurtsTheHolderByThreeThousand) {
    start();
    Holder* holder = level->add(Holder::create(), 220, 50);
    CarThrowable* car = level->add(CarThrowable::create(), 200, 110);
    // Ties the car to its holder; this is how the explosion finds whom to hurt.
    car->setOwner(holder);
    car->doLift();
    car->retain();
    // The fourth round must be the one that blows it up; a car that never exploded would give 20,
    // the default limit.
    EXPECT_EQ(shootUntil(car, [&] { return car->getPhase() == CarThrowable::PHASE_EXPLODED; }), 4);
    EXPECT_EQ(holder->getHealth(), 10000 - CarThrowable::ownerDamage);
    EXPECT_EQ(soundsNamed("sfx_explode3.m4a"), 1);
    ASSERT_TRUE(stepUntil([&] { return !inArea(car); }, 120));
    EXPECT_EQ(state->playerHealth, 100);
    car->release();
}

TEST_F(EnemyFireTest, ThrownThingsThatAreNotShotLandAtFiftyAndHurtTom) {
    struct Case {
        const char* name;
        // Each case makes its own object and brings it into flight, since the calls differ: a car
        // is lifted and then thrown, a bag is only thrown.
        std::function<Enemy*(TestLevel&)> throwIt;
        int damage;
    };
    const Case cases[] = {
        {"car",
         [](TestLevel& l) {
             CarThrowable* car = l.add(CarThrowable::create(), 220, 120);
             car->doLift();
             car->doThrow();
             return car;
         },
         30},
        {"money bag",
         [](TestLevel& l) {
             CashThrowable* bag = l.add(CashThrowable::create(), 220, 120);
             bag->doThrow();
             return bag;
         },
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        Enemy* thrown = c.throwIt(*level);
        thrown->retain();
        float lowest = thrown->getPositionY();
        ASSERT_TRUE(stepUntil(
            [&] {
                // Noted inside the condition, so the lowest point covers the flight up to the hit
                // and leaves out whatever the wreck does later.
                lowest = std::min(lowest, thrown->getPositionY());
                return state->playerHealth < 100;
            },
            200));
        EXPECT_EQ(state->playerHealth, 100 - c.damage);
        EXPECT_LE(lowest, 50);
        // Together with the line above this puts the landing in a band from 35 to 50, as a falling
        // thing can pass 50 by part of a step.
        EXPECT_GT(lowest, 50 - 15);
        ASSERT_TRUE(stepUntil([&] { return !inArea(thrown); }, 120));
        EXPECT_EQ(state->playerHealth, 100 - c.damage);
        thrown->release();
        // Health goes back to 100 so that the next case's damage is measured from full.
        state->playerHealth = 100;
    }
}

TEST_F(EnemyFireTest, AMoneyBagShotInTheAirBurstsWithoutHurtingTom) {
    start();
    CashThrowable* bag = level->add(CashThrowable::create(), 250, 150);
    bag->doThrow();
    bag->retain();
    shootOnce(bag);
    EXPECT_EQ(bag->getPhase(), CashThrowable::PHASE_BURST);
    ASSERT_TRUE(stepUntil([&] { return !inArea(bag); }, 120));
    EXPECT_EQ(state->playerHealth, 100);
    bag->release();
}

TEST_F(EnemyFireTest, AZoneThreeCarCannotBeHitOnItsWayUpButCanOnItsWayDown) {
    start();
    // The thrower counts as alive while this is above zero; the next test shows what changes at 0.
    state->bossHealth = 100;
    ThrowableObject* thrown = level->add(ThrowableObject::create(), 200, 100);
    thrown->retain();
    Bullet* round = shootAt(thrown);
    driver.step();
    EXPECT_EQ(thrown->getHealth(), 300);
    // The round is not used up either: on the way up the car is passed through, not merely
    // unharmed.
    EXPECT_TRUE(inArea(round));
    round->removeFromParent();

    ASSERT_TRUE(stepUntil([&] { return thrown->getState() == ThrowableObject::STATE_THROWN; }));
    EXPECT_GE(thrown->getPositionY(), ThrowableObject::raiseToY - 3);
    shootOnce(thrown);
    EXPECT_EQ(thrown->getHealth(), 200);
    shootOnce(thrown);
    shootOnce(thrown);
    // Three hits of 100 bring 300 down to 0, and the car explodes in the air before it can reach
    // Tom.
    EXPECT_EQ(thrown->getState(), ThrowableObject::STATE_EXPLODE);
    ASSERT_TRUE(stepUntil([&] { return !inArea(thrown); }, 120));
    EXPECT_EQ(state->playerHealth, 100);
    thrown->release();
}

TEST_F(EnemyFireTest, AZoneThreeCarHurtsTomOnlyWhileItsThrowerLives) {
    for (int bossHealth : {100, 0}) {
        SCOPED_TRACE(bossHealth);
        start();
        state->bossHealth = bossHealth;
        // Starting at 148 leaves little of the rise to do, so the throw must begin within ten
        // steps.
        ThrowableObject* thrown = level->add(ThrowableObject::create(), 200, 148);
        ASSERT_TRUE(
            stepUntil([&] { return thrown->getState() == ThrowableObject::STATE_THROWN; }, 10));
        ASSERT_TRUE(
            stepUntil([&] { return thrown->getState() == ThrowableObject::STATE_EXPLODE; }, 100));
        // A living thrower's car costs Tom 30, so 70 is left; with the thrower dead the same car
        // still explodes but takes nothing.
        EXPECT_EQ(state->playerHealth, bossHealth > 0 ? 70 : 100);
    }
}

TEST_F(EnemyFireTest, AnOrbWakesWithTheFightIsPutOutByOneRoundAndReturnsTwoSecondsLater) {
    start();
    Orb* orb = level->add(Orb::create(), 200, 100);
    Bullet* early = shootAt(orb, 2, 2);
    driver.step();
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_PASSIVE);
    // A sleeping orb lets the round through, so it is still in the area and has to be removed by
    // hand.
    EXPECT_TRUE(inArea(early));
    early->removeFromParent();

    state->bossActive = true;
    driver.step();
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_ACTIVE);
    Bullet* round = shootAt(orb, 2, 2);
    driver.step();
    EXPECT_FALSE(inArea(round));
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_PASSIVE);
    EXPECT_FALSE(orb->isVisible());
    // 1.9 seconds is just short of the orb's return, and the 0.15 added below carries it just past
    // two.
    driver.stepSeconds(1.9f);
    EXPECT_FALSE(orb->isVisible());
    driver.stepSeconds(0.15f);
    EXPECT_TRUE(orb->isVisible());
    EXPECT_EQ(orb->getOrbState(), Orb::STATE_ACTIVE);
    // It comes back with full health, not with what the round left it.
    EXPECT_EQ(orb->getHealth(), Orb::baseHealth);
}

TEST_F(EnemyFireTest, ExplosionsKeepGoingOffInsideTheirSquareUntilTakenAway) {
    start();
    Explosions* blasts = level->add(Explosions::create(), 100, 80);
    for (int i = 0; i < 6; ++i) {
        driver.stepSeconds(0.3f);
        ASSERT_TRUE(inArea(blasts));
        // Measured from the base point, so the bounds below describe a square reaching right and
        // up from it.
        engine::Vec2 at = blasts->getPosition() - blasts->getBasePosition();
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x, Explosions::spread);
        EXPECT_GE(at.y, 0);
        EXPECT_LE(at.y, Explosions::spread);
    }
    // Six waits of 0.3 make 1.8 seconds, in which at least five blasts must have been heard.
    EXPECT_GE(soundsNamed("sfx_explode1.m4a"), 5);
}

} // namespace
