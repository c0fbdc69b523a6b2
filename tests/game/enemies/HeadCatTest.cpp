// Head cats: the victim walking in with its rider, saving it by shooting the rider off, killing
// both by shooting the victim, the saved figure, and the cameo victims' voice lines.
#include "EnemyFixture.h"

#include "enemies/EnemyHeadCatBrindle.h"
#include "enemies/EnemyHeadCatFennick.h"
#include "enemies/EnemyHeadCatFizzleBop.h"
#include "enemies/EnemyHeadCatHead.h"
#include "enemies/EnemyHeadCatMopsy9.h"
#include "enemies/EnemyHeadCatRolloBask.h"
#include "enemies/EnemyHeadCatZombie.h"
#include "enemies/EnemyHeadCatZombieSaved.h"
#include "enemies/EnemyHeadCatZub.h"
#include "level/Level.h"

#include <set>

namespace {

// A head cat is two linked enemies, a victim and the rider on its head, and these tests check what
// happens to one when the other is shot, saved or gone. Each test calls start() and places its
// pairs through spawnVictim(), which retains both halves so their pointers outlive the area and
// the link between them. Damage goes to one half, and a further driver.step() often follows
// because the other half reacts only then. TearDown() releases the pairs and resets the game modes
// in the shared GameState, which would otherwise carry over into later tests.
class HeadCatTest : public EnemyTest {
protected:
    void TearDown() override {
        // Matches the single retain made for each entry in spawnVictim(). It runs before the
        // fixture's driver is destroyed.
        for (engine::Node* n : held)
            n->release();
        held.clear();
        state->gameMode = 0;
        state->cameoModeActive = false;
    }

    // A pistol round into the rider, clear of the victim's body below it.
    void shootRider(EnemyHeadCatHead* rider) {
        // Placed higher than shootAt() does by default. With a rider 32 above its victim, the
        // round comes in 44 above the victim's own position.
        Bullet* bullet = shootAt(rider, 5, 12);
        for (int i = 0; i < 5 && bullet->getParent() != nullptr; ++i)
            driver.step();
    }

    // Kept alive for the test, so it can look at the pair after they have left the area.
    template <typename T> T* spawnVictim(T* victim, float x = 250, float y = 60) {
        T* placed = spawn(victim, x, y);
        placed->retain();
        held.push_back(placed);
        // Asked only after the victim has been placed. The rider needs its own retain, because
        // getRider() turns null once either half is killed and the test could not reach it through
        // the victim any more.
        if (placed->getRider() != nullptr) {
            placed->getRider()->retain();
            held.push_back(placed->getRider());
        }
        return placed;
    }

    std::vector<engine::Node*> held;
};

TEST_F(HeadCatTest, TheRiderSitsOnItsVictimsHeadAndIsCarriedAlong) {
    start();
    state->scrollSpeed = 1;
    auto* victim = spawnVictim(EnemyHeadCatRolloBask::create());
    EnemyHeadCatHead* rider = victim->getRider();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->getEnemyType(), EnemyType::HEADCAT_STRONG);
    EXPECT_EQ(rider->getHeadCatZombie(), victim);
    // One above the victim, so the rider is drawn in front of the head it sits on.
    EXPECT_EQ(rider->getLocalZOrder(), victim->getLocalZOrder() + 1);
    // Shot off, it falls to the victim's feet.
    EXPECT_FLOAT_EQ(rider->getGroundY(), 60);
    driver.step(60);
    // A walk of 0.1 plus the scroll of 1, over 60 steps: 66 points, from 250 to 184.
    EXPECT_NEAR(victim->getPositionX(), 250 - 60 * 1.1f, 1e-2);
    EXPECT_NEAR(rider->getPositionX() - victim->getPositionX(), 9, 1.2);
    EXPECT_FLOAT_EQ(rider->getPositionY() - victim->getPositionY(), 32);
}

TEST_F(HeadCatTest, FizzleBopsRiderFollowsHerBobbingHead) {
    start();
    auto* victim = spawnVictim(EnemyHeadCatFizzleBop::create());
    EnemyHeadCatHead* rider = victim->getRider();
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->getEnemyType(), EnemyType::HEADCAT_FAST);
    EXPECT_FLOAT_EQ(victim->getWalkSpeed(), 0.5f);
    std::set<int> heights;
    for (int i = 0; i < 60; ++i) {
        driver.step();
        // The set keeps each height once, cut to a whole number. The comparison after the loop
        // therefore fails on a missing height as well as on an extra one.
        heights.insert(static_cast<int>(rider->getPositionY() - victim->getPositionY()));
    }
    EXPECT_EQ(heights, (std::set<int>{28, 30, 31}));
}

TEST_F(HeadCatTest, ShootingTheRiderSavesTheVictimAndPaysFiftyAtOnce) {
    start();
    auto* victim = spawnVictim(EnemyHeadCatZub::create());
    EnemyHeadCatHead* rider = victim->getRider();
    shootRider(rider);
    // The first round leaves Zub's rider alive, so the victim must still be there; the second one
    // frees it.
    EXPECT_TRUE(inArea(victim));
    shootRider(rider);
    // The victim reacts to its rider's death in a step of its own.
    driver.step();
    EXPECT_EQ(state->money, 50);
    // The reward goes straight to state->money and bypasses the accumulator that ordinary kills
    // pay into.
    EXPECT_EQ(Level::getMoneyAccumulator(), 0);
    EXPECT_FALSE(inArea(victim));
    // A saved victim leaves the area without dying, so the one head cat counted is the rider.
    EXPECT_EQ(victim->getState(), LevelEnemy::STATE_ALIVE);
    EXPECT_EQ(Level::getNumberOfHeadCatsKilled(), 1);
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_zub_saved"), 1);
    ASSERT_EQ(driver.findAll<EnemyHeadCatZombieSaved>().size(), 1u);

    // The rider's body explodes later; the victim never does.
    ASSERT_TRUE(stepUntil([&] { return !inArea(rider); }, 200));
    EXPECT_EQ(soundsNamed("sfx_explode1.m4a"), 1);
    EXPECT_EQ(state->money, 50);
}

TEST_F(HeadCatTest, TheSavedFigureStandsThenBlinksOutByOnePointTwoSeconds) {
    start();
    state->scrollSpeed = 1;
    auto* victim = spawnVictim(EnemyHeadCatBrindle::create());
    victim->getRider()->dealDamage(100);
    driver.step();
    ASSERT_EQ(driver.findAll<EnemyHeadCatZombieSaved>().size(), 1u);
    EnemyHeadCatZombieSaved* saved = driver.findAll<EnemyHeadCatZombieSaved>().front();
    saved->retain();
    float x0 = saved->getPositionX();
    driver.stepSeconds(0.55f);
    EXPECT_TRUE(saved->isVisible());
    EXPECT_EQ(saved->getToggleCount(), 0);
    // 0.55 s is 33 steps at a scroll of 1; the tolerance allows one step either way.
    EXPECT_NEAR(x0 - saved->getPositionX(), 33, 1.01);
    driver.stepSeconds(0.1f);
    EXPECT_FALSE(saved->isVisible());
    EXPECT_EQ(saved->getToggleCount(), 1);
    driver.stepSeconds(0.5f);
    // Toggles at 0.6, 0.7 and so on up to 1.1 s make six by now, 1.15 s in. The figure is gone at
    // the next check, 1.25 s in.
    EXPECT_EQ(saved->getToggleCount(), 6);
    EXPECT_TRUE(inArea(saved));
    driver.stepSeconds(0.1f);
    EXPECT_FALSE(inArea(saved));
    saved->release();
}

TEST_F(HeadCatTest, ShootingTheVictimKillsBothAndPaysNothing) {
    start();
    auto* victim = spawnVictim(EnemyHeadCatZub::create());
    EnemyHeadCatHead* rider = victim->getRider();
    shootOnce(victim);
    EXPECT_EQ(victim->getState(), LevelEnemy::STATE_EXPLODING);
    // The link is cut on both sides by the shot itself, while the rider dies only in the step that
    // follows.
    EXPECT_EQ(victim->getRider(), nullptr);
    EXPECT_EQ(rider->getHeadCatZombie(), nullptr);
    driver.step();
    EXPECT_EQ(rider->getState(), LevelEnemy::STATE_DEAD);
    // Victim and rider both count as head cats here, yet neither pays.
    EXPECT_EQ(Level::getNumberOfHeadCatsKilled(), 2);
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_zub_death"), 1);
    ASSERT_TRUE(stepUntil([&] { return !inArea(victim) && !inArea(rider); }, 300));
    EXPECT_EQ(state->money, 0);
    EXPECT_EQ(Level::getMoneyAccumulator(), 0);
    EXPECT_EQ(Level::getNumberOfHeadCatsKilled(), 2);
    EXPECT_TRUE(driver.findAll<EnemyHeadCatZombieSaved>().empty());
}

TEST_F(HeadCatTest, ARiderKilledDuringAPowerupSavesNobody) {
    start();
    auto* victim = spawnVictim(EnemyHeadCatZombie::create());
    EnemyHeadCatHead* rider = victim->getRider();
    state->powerupPlaying = true;
    rider->dealDamage(1500);
    // Stepped before the flag is cleared, so the victim notices the loss of its rider while the
    // powerup still plays.
    driver.step();
    state->powerupPlaying = false;
    EXPECT_EQ(state->money, 0);
    EXPECT_TRUE(inArea(victim));
    EXPECT_EQ(victim->getRider(), nullptr);
    EXPECT_TRUE(driver.findAll<EnemyHeadCatZombieSaved>().empty());
    // The victim walks on alone after its rider has blown up, and can still be shot.
    ASSERT_TRUE(stepUntil([&] { return !inArea(rider); }, 120));
    driver.step(10);
    shootOnce(victim);
    EXPECT_EQ(victim->getState(), LevelEnemy::STATE_EXPLODING);
    // This one is the victim; the rider killed during the powerup was not counted.
    EXPECT_EQ(Level::getNumberOfHeadCatsKilled(), 1);
}

TEST_F(HeadCatTest, APairThatReachesTomHurtsTwice) {
    start();
    auto* victim = spawnVictim(EnemyHeadCatZombie::create(), 55, 60);
    ASSERT_TRUE(stepUntil([&] { return state->playerHealth < 100; }, 200));
    EXPECT_EQ(state->playerHealth, 70);
    ASSERT_TRUE(stepUntil([&] { return state->playerHealth < 70; }, 300));
    // Two separate hits: 30 takes Tom from 100 to 70, then 5 takes him to 65.
    EXPECT_EQ(state->playerHealth, 65);
    EXPECT_TRUE(inArea(victim));
}

TEST_F(HeadCatTest, AVictimWalkingOffTheStreetTakesItsRiderAlong) {
    start();
    state->scrollSpeed = 2;
    // Starts well to the left of Tom, so it is off the street within 60 steps.
    auto* victim = spawnVictim(EnemyHeadCatMopsy9::create(), -40, 60);
    EnemyHeadCatHead* rider = victim->getRider();
    ASSERT_TRUE(stepUntil([&] { return !inArea(victim); }, 60));
    EXPECT_FALSE(inArea(rider));
    driver.step(10);
    // The empty check comes first because front() on an empty list is undefined.
    EXPECT_TRUE(GameArea::getCurrentEnemies().empty() ||
                GameArea::getCurrentEnemies().front() != rider);
}

TEST_F(HeadCatTest, InTheCameoModeAVictimHasThreeHundredHealthAndSavingStillPays) {
    start();
    state->gameMode = 1;
    // Both fields are set before the spawn, as the health is read straight after it.
    state->cameoModeActive = true;
    auto* victim = spawnVictim(EnemyHeadCatFizzleBop::create());
    EXPECT_FLOAT_EQ(victim->getHealth(), 300);
    victim->getRider()->dealDamage(100);
    driver.step();
    EXPECT_EQ(state->money, 50);
}

TEST_F(HeadCatTest, InSurvivalSavesAreCountedAndOnlyZubAndTheRidersCountAsKills) {
    start();
    state->gameMode = 1;
    auto* saved = spawnVictim(EnemyHeadCatRolloBask::create(), 250, 60);
    saved->getRider()->dealDamage(200);
    driver.step();
    EXPECT_EQ(state->survivalCiviliansSaved, 1);
    EXPECT_EQ(state->money, 50);
    // The rider's kill; the saved victim goes into survivalCiviliansSaved instead.
    EXPECT_EQ(state->survivalCatsKilled, 1);

    auto* zub = spawnVictim(EnemyHeadCatZub::create(), 250, 60);
    zub->dealDamage(100);
    // Two steps, since a rider dies only in the step after its victim.
    driver.step(2);
    // Zub and its rider add 2 to the earlier 1. Fennick below adds only the rider, so the total
    // ends at 4.
    EXPECT_EQ(state->survivalCatsKilled, 3);

    auto* fennick = spawnVictim(EnemyHeadCatFennick::create(), 250, 60);
    fennick->dealDamage(100);
    driver.step(2);
    EXPECT_EQ(state->survivalCatsKilled, 4);
}

TEST_F(HeadCatTest, CameoVictimsSpeakOnArrivalRescueAndDeathBrindleAndPlainVictimsNever) {
    start();
    spawnVictim(EnemyHeadCatBrindle::create());
    spawnVictim(EnemyHeadCatZombie::create())->dealDamage(100);
    driver.step(2);
    // The prefix covers arrival, rescue and death lines alike, so 0 means that neither pair spoke
    // at all.
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_"), 0);

    auto* first = spawnVictim(EnemyHeadCatFizzleBop::create());
    auto* second = spawnVictim(EnemyHeadCatFizzleBop::create());
    // With no gap required, two arrivals in the same frame both speak.
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_fizzlebop_zombie"), 2);
    first->getRider()->dealDamage(100);
    driver.step();
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_fizzlebop_saved"), 1);
    second->dealDamage(300);
    driver.step();
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_fizzlebop_death"), 1);
    // Two arrivals, one rescue and one death: nothing else has spoken, the two silent pairs
    // included.
    EXPECT_EQ(soundsStartingWith("dialogue_enemy_head_"), 4);
}

} // namespace
