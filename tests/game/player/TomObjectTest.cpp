/*
 * Drives a running level through a character's arms: which arm a weapon gets, where it sits, how
 * the spare hand looks, and what is left after a weapon change or a death. Each test starts a
 * weapon, changes the game state or touches the street, and runs frames before looking again.
 * Searches over the whole driver back up the checks on the held arm, so a leftover arm is noticed
 * even when the character no longer points to it.
 */
#include "TomTestFixture.h"
#include "player/TomEmptyRightArm.h"
#include "player/TomUziLeftArm.h"
#include "player/TomUziRightArm.h"
#include "player/WeaponArmFactory.h"

#include "engine/SpriteFrame.h"

#include <memory>
#include <string>

// Ids 0 to 8 get their own arm; anything else falls back to weapon 0. Id 19 does too, although it
// has an entry in the weapon data, the one the right Uzi's shots take their strength from.
TEST_F(TomTest, TheFactoryHandsOutTheArmOfEachWeaponAndThePistolOtherwise) {
    const struct {
        int id;
        int armWeapon;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},  {5, 5},
                 {6, 6}, {7, 7}, {8, 8}, {9, 0}, {-1, 0}, {19, 0}};
    for (const auto& c : cases) {
        TomArmObject* made = WeaponArmFactory::createFromWeaponId(c.id);
        ASSERT_NE(made, nullptr) << c.id;
        EXPECT_EQ(made->getWeaponId(), c.armWeapon) << c.id;
    }
}

// An arm at {16, 28} leaves {6, 27} free for the empty hand, except with weapon 1, whose own right
// arm takes that side.
TEST_F(TomTest, TheArmSitsAtTheWeaponsOffsetWithTheEmptyHandWhenOneIsFree) {
    const struct {
        int weapon;
        engine::Vec2 armAt;
        bool emptyHand;
    } cases[] = {{0, {16, 28}, true}, {1, {16, 28}, false}, {2, {16, 28}, true},
                 {3, {6, 27}, false}, {5, {6, 27}, false},  {8, {6, 27}, false}};
    for (const auto& c : cases) {
        start(c.weapon);
        ASSERT_NE(arm(), nullptr);
        EXPECT_EQ(arm()->getParent(), tom);
        EXPECT_EQ(arm()->getPosition(), c.armAt) << c.weapon;
        EXPECT_EQ(arm()->getGameSprite()->getOrigin(), WeaponData::weaponData[c.weapon].armOrigin);
        EXPECT_EQ(tom->getSecondArm() != nullptr, c.emptyHand) << c.weapon;
        // Since the cases share one test, the count also shows that no hand survives from the
        // previous start.
        EXPECT_EQ(driver.findAll<TomEmptyRightArm>().size(), c.emptyHand ? 1u : 0u) << c.weapon;
        if (c.emptyHand) {
            EXPECT_EQ(tom->getSecondArm()->getParent(), tom);
            EXPECT_EQ(tom->getSecondArm()->getPosition(), (engine::Vec2{6, 27}));
        }
    }
}

// Each stage begins on its threshold: 76 is still unhurt, 75 is not. The last case returns to 100
// to show that the stage also goes back.
TEST_F(TomTest, TheEmptyHandShowsTheBodysDamageStage) {
    start(0);
    auto shown = [&] { return HeadlessDriver::shownFrame(tom->getSecondArm()); };
    const struct {
        int health;
        const char* frame;
    } cases[] = {{76, "tomEmptyRight1"},
                 {75, "tomEmptyRightDamage11"},
                 {50, "tomEmptyRightDamage21"},
                 {25, "tomEmptyRightDamage31"},
                 {100, "tomEmptyRight1"}};
    for (const auto& c : cases) {
        state->playerHealth = c.health;
        run(1);
        EXPECT_EQ(shown(), c.frame) << c.health;
    }
}

TEST_F(TomTest, ChangingWeaponsSwapsTheArmsAndTheirExtraHands) {
    start(1);
    ASSERT_EQ(driver.findAll<TomUziRightArm>().size(), 1u);
    EXPECT_EQ(tom->getSecondArm(), nullptr);

    load(0);
    run(1);
    ASSERT_NE(arm(), nullptr);
    EXPECT_EQ(arm()->getWeaponId(), 0);
    EXPECT_TRUE(driver.findAll<TomUziRightArm>().empty());
    EXPECT_EQ(driver.findAll<TomEmptyRightArm>().size(), 1u);
    // The new arm fires at once.
    tap(street);
    EXPECT_EQ(shotCount(), 1);

    load(3);
    run(1);
    EXPECT_EQ(arm()->getWeaponId(), 3);
    EXPECT_TRUE(driver.findAll<TomEmptyRightArm>().empty());
    // One in total means the pistol's arm has left the level, not merely been let go.
    EXPECT_EQ(driver.findAll<TomArmObject>().size(), 1u);
}

TEST_F(TomTest, DeathTakesEveryArmAway) {
    start(1);
    press(street);
    run(5);
    state->playerHealth = 0;
    run(1);
    EXPECT_EQ(arm(), nullptr);
    EXPECT_TRUE(driver.findAll<TomArmObject>().empty());
    int fired = shotCount();
    // On a paused game an unchanged shot count would prove nothing, so the thirty frames run
    // unpaused with the finger still down.
    state->paused = false;
    run(30);
    release(street);
    EXPECT_EQ(shotCount(), fired);
}

TEST_F(TomTest, ScreenshotOfTomFiringTheShotgunUpwards) {
    start(2);
    engine::Vec2 up{160, 160};
    press(up);
    run(1);
    ASSERT_EQ(shotCount(), 6);
    // The pellets leave the muzzle at the end of the barrels, ahead of and above the shoulder.
    engine::Vec2 shoulder =
        GameArea::getCurrentGameArea()->convertToNodeSpace(arm()->convertToWorldSpace({0, 0}));
    for (const Shot& pellet : shots) {
        EXPECT_GT(pellet.position.x, shoulder.x + 20);
        EXPECT_GT(pellet.position.y, shoulder.y);
    }
    EXPECT_TRUE(driver.screenshot("/tmp/tom.png"));
    release(up);
}
