// The seven plain cat kinds against Tom: their walk, their one attack, how many pistol rounds
// finish them, what a kill pays and counts, and how the body falls and explodes.
#include "EnemyFixture.h"

#include "enemies/EnemyHover.h"
#include "enemies/EnemyHoverFast.h"
#include "enemies/EnemyHoverStrong.h"
#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyStandardFast.h"
#include "enemies/EnemyStandardNormal.h"
#include "enemies/EnemyStandardStrong.h"
#include "enemies/HoverCatLaser.h"
#include "harness/AllocationCounter.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "level/PlayAssets.h"
#include "player/RocketExplosion.h"

#include <cmath>

namespace {

// A table of seven cat kinds drives two parameterized tests, one letting the cat walk up to Tom
// and one shooting it down; the single tests after them pin down timings, falls, hints and the
// factory. Each test calls start() to build the level before it spawns anything, then moves the
// world on with driver.step or stepUntil. Results are read from the cat itself, from the shared
// GameState and from the static counters in Level. Tests that go on reading a cat after it has
// left the area retain it first and release it last.
enum class Family { STANDARD, HOVER, MECH };

struct Kind {
    const char* name;
    // A function rather than a finished cat, because the table is built before any test has a
    // level. Each test run calls it for a fresh cat.
    std::function<LevelEnemy*()> make;
    EnemyType::Value type;
    Family family;
    // Points per step with the world standing still. The mech's 0.05 leaves out the fixed scroll
    // of 0.5 that also carries it.
    float walkSpeed;
    int damage;
    int money;
    // The exact count: one round fewer must leave the cat alive. MechPaws has 3000 health, so
    // rounds of 100 make it 30.
    int pistolShots;
};

const Kind kinds[] = {
    {"StandardNormal", [] { return EnemyStandardNormal::create(); }, EnemyType::STANDARD_NORMAL,
     Family::STANDARD, 0.25f, 5, 10, 2},
    {"StandardStrong", [] { return EnemyStandardStrong::create(); }, EnemyType::STANDARD_STRONG,
     Family::STANDARD, 0.25f, 15, 10, 3},
    {"StandardFast", [] { return EnemyStandardFast::create(); }, EnemyType::STANDARD_FAST,
     Family::STANDARD, 1.0f, 5, 10, 1},
    {"Hover", [] { return EnemyHover::create(); }, EnemyType::HOVER_NORMAL, Family::HOVER, 0.3f, 20,
     10, 3},
    {"HoverStrong", [] { return EnemyHoverStrong::create(); }, EnemyType::HOVER_STRONG,
     Family::HOVER, 0.5f, 20, 20, 2},
    {"HoverFast", [] { return EnemyHoverFast::create(); }, EnemyType::HOVER_FAST, Family::HOVER,
     1.5f, 20, 20, 2},
    {"MechPaws", [] { return EnemyMechPaws::create(); }, EnemyType::MECH_PAWS, Family::MECH, 0.05f,
     20, 100, 30},
};

// Head cats have no Family value, so their kills show up only in allKills().
int killsOf(Family family) {
    switch (family) {
    case Family::STANDARD:
        return Level::getNumberOfStandardCatsKilled();
    case Family::HOVER:
        return Level::getNumberOfHoverCatsKilled();
    case Family::MECH:
        return Level::getNumberOfMechCatsKilled();
    }
    // Reached only by a value outside the enum; -1 can't match the count of 1 a test expects.
    return -1;
}

// Used beside killsOf() to catch a kill booked twice or under a second family: if both give 1, no
// other counter has moved.
int allKills() {
    return Level::getNumberOfStandardCatsKilled() + Level::getNumberOfHoverCatsKilled() +
           Level::getNumberOfHeadCatsKilled() + Level::getNumberOfMechCatsKilled();
}

// EnemyTest carries no parameter of its own, so the interface is mixed in here; TEST_P bodies then
// get both GetParam() and the fixture's helpers.
class CatKindTest : public EnemyTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(CatKindTest, ComesInAtItsSpeedAndHurtsTomExactlyOnce) {
    const Kind& kind = GetParam();
    start();
    LevelEnemy* cat = spawn(kind.make(), 130, 60);
    EXPECT_EQ(cat->getEnemyType(), kind.type);

    // With the world standing still a cat covers its own speed per step; a mech is also
    // carried by its fixed scroll.
    float x0 = cat->getPositionX();
    driver.step(10);
    // StandardNormal covers 10 * 0.25 = 2.5 points, the mech 10 * (0.05 + 0.5) = 5.5.
    float expected = 10 * (kind.walkSpeed + (kind.family == Family::MECH ? 0.5f : 0.0f));
    EXPECT_NEAR(x0 - cat->getPositionX(), expected, 1e-3);
    // The rest at a brisk scroll, which the mech ignores.
    state->scrollSpeed = 2;

    // The cat's state and position are still read after it has left the area, when the area no
    // longer holds on to it.
    cat->retain();
    // Tom starts with 100 health, so the first drop is the cat's first hit. The limit of 4000
    // steps turns a cat that never attacks into a failure instead of an endless loop.
    bool hit = stepUntil([&] { return state->playerHealth < 100; }, 4000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(state->playerHealth, 100 - kind.damage);
    // The wait below needs an exact second hit: with 20 damage, health goes from 100 to 80 and
    // then 60.
    if (kind.type == EnemyType::HOVER_STRONG) {
        // It never leaves: it charges and fires again in place.
        EXPECT_TRUE(stepUntil([&] { return state->playerHealth == 100 - 2 * kind.damage; }, 300));
        EXPECT_TRUE(inArea(cat));
    } else {
        // The whole way out is walked before health is read again, so a cat that hurt Tom on every
        // step of contact would be caught here.
        EXPECT_TRUE(stepUntil([&] { return !inArea(cat); }, 4000));
        EXPECT_EQ(state->playerHealth, 100 - kind.damage);
        // Shows that the cat went out past the left edge and was not taken away somewhere on the
        // street.
        EXPECT_LT(cat->getPositionX(), LevelEnemy::leaveX + 1);
    }
    // A cat that merely walks off pays nothing and counts as no kill.
    EXPECT_EQ(Level::getMoneyAccumulator(), 0);
    EXPECT_EQ(allKills(), 0);
    cat->release();
}

TEST_P(CatKindTest, DiesToExactlyItsPistolRoundsPaysOnceAndCountsOnce) {
    const Kind& kind = GetParam();
    // The pistolShots column holds only for rounds of strength 100. Should the weapon data change,
    // this stops the test before the shot counts fail in confusing ways.
    ASSERT_EQ(WeaponData::weaponData[0].bulletStrength, 100);
    start();
    LevelEnemy* cat = spawn(kind.make(), 250, 60);
    cat->retain();
    // Fires all rounds but the last. For StandardFast, which falls to one round, the body never
    // runs.
    for (int shot = 1; shot < kind.pistolShots; ++shot) {
        shootOnce(cat);
        ASSERT_EQ(cat->getState(), LevelEnemy::STATE_ALIVE) << "after shot " << shot;
    }
    shootOnce(cat);
    // Not compared with STATE_DEAD, because a mech goes straight to STATE_EXPLODING.
    EXPECT_NE(cat->getState(), LevelEnemy::STATE_ALIVE);
    EXPECT_EQ(Level::getMoneyAccumulator(), kind.money);
    EXPECT_EQ(killsOf(kind.family), 1);
    EXPECT_TRUE(state->hasKilledEnemy);

    // Money, kills and the explosion sound are read once more after the body has gone, since
    // falling and exploding must not pay or count a second time.
    ASSERT_TRUE(stepUntil([&] { return !inArea(cat); }, 600));
    EXPECT_EQ(Level::getMoneyAccumulator(), kind.money);
    EXPECT_EQ(allKills(), 1);
    EXPECT_EQ(soundsNamed("sfx_explode1.m4a"), 1);
    EXPECT_EQ(state->playerHealth, 100);
    cat->release();
}

// The name field becomes the end of each test's name, so it must be unique in the table and hold
// only letters, digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(SevenKinds, CatKindTest, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyTest, ACatKilledWhileAPowerupPlaysExplodesAtOnceUnpaidAndUncounted) {
    start();
    LevelEnemy* cat = spawn(EnemyStandardNormal::create(), 200, 60);
    cat->retain();
    state->powerupPlaying = true;
    // Far more than the cat's health, which two rounds of 100 use up, so this one call kills it.
    cat->dealDamage(1500);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_EQ(soundsNamed("sfx_explode1.m4a"), 1);
    // Cleared while the cat is still exploding: the kill has to stay unpaid even though the
    // powerup is over by the time the body leaves.
    state->powerupPlaying = false;
    ASSERT_TRUE(stepUntil([&] { return !inArea(cat); }, 120));
    EXPECT_EQ(Level::getMoneyAccumulator(), 0);
    EXPECT_EQ(allKills(), 0);
    EXPECT_EQ(soundsNamed("sfx_explode1.m4a"), 1);
    cat->release();
}

TEST_F(EnemyTest, APenetratingRoundHitsACatOnceAnExplosionEveryStep) {
    start();
    LevelEnemy* cat = spawn(EnemyMechPaws::create(), 250, 60);
    Bullet* round = shootAt(cat);
    round->setPenetrating(true);
    // Standing still, the penetrating round stays over the cat for all five steps. A hit on each
    // step would cost 500 health instead of 100.
    round->setSpeed(0);
    driver.step(5);
    EXPECT_TRUE(inArea(round));
    EXPECT_FLOAT_EQ(cat->getHealth(), 3000 - 100);

    // A second flight of the same ring bullet is a new shot and lands again.
    round->addToParent(level->getGameArea(), 4000);
    // The cat has walked on in the meantime, so the round is placed over it anew.
    round->setPosition(cat->getPosition() + engine::Vec2(10, 6));
    driver.step(3);
    EXPECT_FLOAT_EQ(cat->getHealth(), 3000 - 200);
    // Taken out so that the damage measured next can come only from the blast.
    round->removeFromParent();

    RocketExplosion* blast = RocketExplosion::create();
    blast->setPosition(cat->getPosition() + engine::Vec2(10, 6));
    level->getGameArea()->addChild(blast, 4000);
    blast->postConstruct();
    // Keeps the blast on the cat for all four steps; at strength 10 that makes 4 * 10 = 40 damage,
    // leaving 2760.
    blast->setSpeed(0);
    blast->setStrength(10);
    driver.step(4);
    EXPECT_FLOAT_EQ(cat->getHealth(), 3000 - 200 - 40);
}

TEST_F(EnemyTest, TheFactoryBuildsEveryKindFallsBackToAStandardCatAndMakesOneMechForThree) {
    start();
    // Every listed kind, head cat victims and riders included, is built as the class that
    // reports it.
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17}) {
        LevelEnemy* made = EnemySpawner::createEnemyFromType(type);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_EQ(made->getEnemyType(), type);
    }
    // Numbers the factory has no kind for, two of them gaps inside the range. The cast checks the
    // class that was built, the line after it the type it reports.
    for (int type : {12, 13, 20, -1}) {
        GameObject* made = EnemySpawner::createEnemyFromType(type);
        auto* cat = dynamic_cast<EnemyStandardNormal*>(made);
        ASSERT_NE(cat, nullptr) << type;
        EXPECT_EQ(cat->getEnemyType(), EnemyType::STANDARD_NORMAL) << type;
    }
    // 18 and 19 also build a mech, which reports MECH_PAWS, that is 17. They would fail the first
    // loop's check that a cat reports the number asked for.
    for (int type : {17, 18, 19}) {
        auto* mech = dynamic_cast<EnemyMechPaws*>(EnemySpawner::createEnemyFromType(type));
        ASSERT_NE(mech, nullptr) << type;
        EXPECT_EQ(mech->getEnemyType(), EnemyType::MECH_PAWS) << type;
    }
}

TEST_F(EnemyTest, AShotWalkerIsKnockedUpAndBackLandsAtItsSpawnHeightAndExplodesHalfASecondLater) {
    start();
    LevelEnemy* cat = spawn(EnemyStandardStrong::create(), 200, 60);
    cat->retain();
    shootOnce(cat);
    shootOnce(cat);
    // Two rounds and this make 300 damage, the three rounds this kind takes. Dealing the last 100
    // directly puts the death at a known step.
    cat->dealDamage(100);
    driver.step();
    ASSERT_EQ(cat->getState(), LevelEnemy::STATE_DEAD);
    float deathX = cat->getPositionX();
    float highest = cat->getPositionY();
    int frames = 0;
    // In the air means above the spawn height or still moving vertically. Height alone would not
    // do, as a cat at 60 may be just taking off.
    while (cat->getPositionY() > 60 || cat->getVerticalSpeed() != 0) {
        highest = std::max(highest, cat->getPositionY());
        driver.step();
        ASSERT_LT(++frames, 120);
    }
    EXPECT_GT(highest, 80);
    // Back means to the right, against its walk and away from Tom.
    EXPECT_GT(cat->getPositionX(), deathX + 30);
    EXPECT_FLOAT_EQ(cat->getPositionY(), 60);
    // The two waits bracket the half second: still lying there after 0.45 s, exploding by 0.55 s.
    driver.stepSeconds(0.45f);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_DEAD);
    driver.stepSeconds(0.1f);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_EXPLODING);
    // Nine frames at twelve a second, then it is gone.
    EXPECT_TRUE(stepUntil([&] { return !inArea(cat); }, 60));
    cat->release();
}

TEST_F(EnemyTest, AShotHoverCatFallsSixtyBelowItsFlightAndExplodesOnLanding) {
    start();
    LevelEnemy* cat = spawn(EnemyHover::create(), 250, 100);
    cat->retain();
    // This kind takes three rounds of 100, so after 299 damage a single round finishes it.
    cat->dealDamage(299);
    shootOnce(cat);
    ASSERT_EQ(cat->getState(), LevelEnemy::STATE_DEAD);
    EXPECT_TRUE(stepUntil([&] { return cat->getState() == LevelEnemy::STATE_EXPLODING; }, 200));
    EXPECT_NEAR(cat->getPositionY(), 40, 1e-3);
    cat->release();
}

TEST_F(EnemyTest, AShotMechExplodesInTheStepItDies) {
    start();
    LevelEnemy* mech = spawn(EnemyMechPaws::create(), 250, 60);
    // Leaves 50 of the 3000 health, less than one round takes.
    mech->dealDamage(2950);
    shootOnce(mech);
    // No STATE_DEAD comes in between: by the time shootOnce() returns, the mech is already
    // exploding.
    EXPECT_EQ(mech->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_EQ(Level::getMoneyAccumulator(), 100);
    EXPECT_EQ(Level::getNumberOfMechCatsKilled(), 1);
}

TEST_F(EnemyTest, AHitFlashesRedForAFlashTime) {
    start();
    LevelEnemy* cat = spawn(EnemyStandardStrong::create(), 250, 60);
    shootOnce(cat);
    EXPECT_EQ(cat->getGameSprite()->getColor(), engine::Color3B(255, 0, 0));
    driver.step(4);
    EXPECT_EQ(cat->getGameSprite()->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FALSE(cat->isFlashing());
}

TEST_F(EnemyTest, EveryCatShowsTheTapHintUntilTheFirstKill) {
    start();
    // SetUp() marks the first kill as done, which keeps the hint out of other tests. It has to be
    // undone before the cats are spawned.
    state->hasKilledEnemy = false;
    LevelEnemy* first = spawn(EnemyStandardFast::create(), 250, 60);
    LevelEnemy* second = spawn(EnemyHover::create(), 250, 100);
    driver.step();
    EXPECT_TRUE(first->getTapIcon()->isVisible());
    EXPECT_TRUE(second->getTapIcon()->isVisible());
    // StandardFast falls to one round, so this shot is the first kill.
    shootOnce(first);
    EXPECT_TRUE(state->hasKilledEnemy);
    EXPECT_FALSE(first->getTapIcon()->isVisible());
    LevelEnemy* later = spawn(EnemyStandardNormal::create(), 250, 60);
    driver.step();
    GameSprite* laterHint = later->getTapIcon();
    // Both outcomes are fine: a hint that was never made, or one that exists but is hidden.
    EXPECT_TRUE(laterHint == nullptr || !laterHint->isVisible());
    // A cat that was already on the street loses its hint with the first kill too.
    EXPECT_FALSE(second->getTapIcon()->isVisible());
}

TEST_F(EnemyTest, AHoverCatStopsChargesFiresItsLaserThenLeavesHalfASecondLater) {
    start();
    state->scrollSpeed = 1;
    EnemyHover* cat = spawn(EnemyHover::create(), 130, 100);
    cat->retain();
    ASSERT_TRUE(stepUntil([&] { return cat->hasStartedAttack(); }, 200));
    EXPECT_LE(cat->getPositionX(), EnemyHover::chargeX);
    float heldX = cat->getPositionX();
    ASSERT_TRUE(stepUntil([&] { return state->playerHealth < 100; }, 200));
    EXPECT_EQ(state->playerHealth, 80);
    // Held in place through the charge, although the world scrolls by 1 each step.
    EXPECT_NEAR(cat->getPositionX(), heldX, 1e-3);
    // The beam shows the hit for a fifth of a second and goes.
    EXPECT_EQ(driver.findAll<HoverCatLaser>().size(), 1u);
    driver.stepSeconds(0.25f);
    EXPECT_TRUE(driver.findAll<HoverCatLaser>().empty());
    // Tom has already lost health here. The flag turns true only when the wait after the shot is
    // over, and the cat leaves from then on.
    EXPECT_FALSE(cat->hasDealtDamage());
    driver.stepSeconds(0.3f);
    EXPECT_TRUE(cat->hasDealtDamage());
    float leavingX = cat->getPositionX();
    driver.step(10);
    // The walk of 0.3 plus the scroll of 1 gives 13 points in ten steps.
    EXPECT_NEAR(leavingX - cat->getPositionX(), 10 * (0.3f + 1.0f), 1e-3);
    EXPECT_EQ(state->playerHealth, 80);
    cat->release();
}

TEST_F(EnemyTest, AHoverCatBobsAboutThreePointsAroundItsFlyingHeight) {
    start();
    EnemyHover* cat = spawn(EnemyHover::create(), 300, 100);
    float low = 100, high = 100;
    for (int i = 0; i < 120; ++i) {
        driver.step();
        low = std::min(low, cat->getPositionY());
        high = std::max(high, cat->getPositionY());
    }
    // The peak can fall between two steps, hence the tolerance.
    EXPECT_NEAR(high, 103, 0.15);
    EXPECT_NEAR(low, 97, 0.15);
}

TEST_F(EnemyTest, MechsMoveAgainstTheirOwnScrollAndEveryLivingCatKeepsPaceDuringABoss) {
    start();
    state->scrollSpeed = 3;
    LevelEnemy* mech = spawn(EnemyMechPaws::create(), 300, 60);
    LevelEnemy* walker = spawn(EnemyStandardNormal::create(), 300, 60);
    driver.step(10);
    // The mech ignores the scroll of 3 and moves 5.5 points to 294.5; the walker adds it to its
    // 0.25 and moves 32.5 to 267.5.
    EXPECT_NEAR(mech->getPositionX(), 300 - 10 * 0.55f, 1e-3);
    EXPECT_NEAR(walker->getPositionX(), 300 - 10 * 3.25f, 1e-3);

    state->scrollSpeed = 0;
    state->bossActive = true;
    float before = walker->getPositionX();
    driver.step(10);
    // With the scroll at 0, an active boss adds 1 per step to the walk of 0.25, so ten steps make
    // 12.5 points.
    EXPECT_NEAR(before - walker->getPositionX(), 10 * 1.25f, 1e-3);
}

TEST_F(EnemyTest, AMechStopsStrikesOnceWaitsAndWalksOff) {
    start();
    state->scrollSpeed = 0.5f;
    auto* mech = spawn(EnemyMechPaws::create(), 70, 60);
    mech->retain();
    ASSERT_TRUE(stepUntil([&] { return mech->hasStartedAttack(); }, 100));
    float heldX = mech->getPositionX();
    EXPECT_LE(heldX, EnemyMechPaws::attackX);
    ASSERT_TRUE(stepUntil([&] { return mech->getHasAttacked(); }, 100));
    EXPECT_EQ(state->playerHealth, 80);
    EXPECT_NEAR(mech->getPositionX(), heldX, 1e-3);
    // getHasAttacked() marks the strike itself, hasDealtDamage() the end of the half-second wait,
    // after which the mech walks again.
    driver.stepSeconds(0.55f);
    EXPECT_TRUE(mech->hasDealtDamage());
    EXPECT_LT(mech->getPositionX(), heldX);
    EXPECT_TRUE(stepUntil([&] { return !inArea(mech); }, 400));
    EXPECT_EQ(state->playerHealth, 80);
    mech->release();
}

TEST_F(EnemyTest, TheAreaListsItsEnemiesOnly) {
    start();
    spawn(EnemyStandardNormal::create(), 250, 60);
    spawn(EnemyHover::create(), 250, 100);
    // The round joins the same game area as the two cats but must not appear in the list of
    // enemies.
    shootAt(GameArea::getCurrentEnemies().front());
    EXPECT_EQ(GameArea::getCurrentEnemies().size(), 2u);
}

} // namespace

// Once the first kill is made, a cat coming on makes its own objects and nothing else: its
// animations' frame lists are shared, its child list is made once, and the tap hint it would
// never show is not made. A head cat brings its rider, and so twice the objects (and its line).
TEST_F(EnemyTest, ACatComingOnAfterTheFirstKillMakesOnlyItsOwnObjects) {
    start();
    // What a wave's set-up loads: the head cats' lines among it.
    PlayAssets::preloadForWave(3, 2);
    struct Case {
        EnemyType::Value type;
        // An upper limit, not an exact count. A plain cat may make 3 objects; a head cat 2 * 3 for
        // the pair and 1 for its line, so 7.
        uint64_t most;
    };
    for (Case c : {Case{EnemyType::STANDARD_NORMAL, 3}, Case{EnemyType::HOVER_NORMAL, 3},
                   Case{EnemyType::HEADCAT_ROLLOBASK, 7}}) {
        // The first of a kind puts its animations together, as the wave's set-up would.
        spawn(EnemySpawner::createEnemyFromType(c.type), 250, 60);
        driver.step();
        // Taken before the factory call, so both building the cat and placing it in the level are
        // counted.
        uint64_t before = AllocationCounter::count();
        spawn(EnemySpawner::createEnemyFromType(c.type), 250, 60);
        EXPECT_LE(AllocationCounter::count() - before, c.most) << "cat type " << c.type;
    }
}
