// Crates in the street: what each one gives, how it falls, blinks and scrolls, the first-crate
// hint, and that a tap on a crate only collects it.
#include "PickupFixture.h"

#include "enemies/EnemyStandardNormal.h"
#include "events/GameEvents.h"
#include "pickups/AmmoCrate.h"
#include "pickups/DubstepCrate.h"
#include "pickups/HealthCrate.h"
#include "pickups/PowerupType.h"
#include "pickups/PugCrate.h"
#include "pickups/TrainCrate.h"
#include "player/Bullet.h"
#include "player/WeaponData.h"
#include "state/Audio.h"

#include <array>
#include <string>

namespace {

// Short names keep the slot tables further down readable; NONE marks an empty slot.
constexpr int NONE = PowerupType::POWERUP_NONE;
constexpr int PUG = PowerupType::POWERUP_PUG;
constexpr int DUBSTEP = PowerupType::POWERUP_DUBSTEP;
constexpr int TRAINS = PowerupType::POWERUP_TRAINS;

} // namespace

// The pairs pin a heal of 20 capped at 100: 50 becomes 70, while 90 stops at 100 instead of
// reaching 110. One level serves all the pairs, so each crate must be gone before the next is
// dropped at the same spot.
TEST_F(PickupTest, AHealthCrateHealsAFifthButNeverPastFull) {
    start();
    for (auto [before, after] : {std::pair{90, 100}, {50, 70}, {100, 100}, {1, 21}}) {
        state->playerHealth = before;
        // Without this, the announcer line of the previous pair could satisfy the sound check.
        driver.clearSounds();
        tapMiddleOf(drop<HealthCrate>(200, 50));
        EXPECT_EQ(state->playerHealth, after) << before;
        EXPECT_TRUE(crates().empty());
        // back() on an empty list is undefined, so the test stops here when nothing was played.
        ASSERT_FALSE(driver.sounds().empty());
        EXPECT_EQ(driver.sounds().back().file, "announcer_health.m4a");
        // The announcer is mixed at twice the voice level.
        EXPECT_FLOAT_EQ(driver.sounds().back().gain, 2 * Audio::dialogueBaseVolume);
    }
}

// In the capped row 250 + 60 would be 310, so the reserve is held to 300. A reserve of -1 is not a
// count: adding rounds to it would turn an unlimited supply into a small one.
TEST_F(PickupTest, AnAmmoCrateRefillsTheRunWeaponsReserveUpToItsCapacity) {
    struct Case {
        const char* name;
        int runWeapon;
        int inHand;
        int before;
        int after;
    } cases[] = {
        // Two clips of 30.
        {"uzi", 1, 1, 100, 160},
        {"uzi capped", 1, 1, 250, 300},
        // The special weapon is served while the pistol is in hand.
        {"uzi, pistol in hand", 1, 0, 0, 60},
        // Two-shell clips: eight of them.
        {"shotgun", 2, 2, 10, 26},
        {"pistol", 0, 0, -1, -1},
        // An endless clip and unlimited reserve stay as they are.
        {"laser rifle", 6, 6, -1, -1},
    };
    start();
    for (const Case& c : cases) {
        // Both ids are set because the crate has to follow the run weapon, not the one in hand;
        // the pistol-in-hand row is where the two differ.
        state->runWeaponId = c.runWeapon;
        state->equippedWeaponId = c.inHand;
        state->weaponAmmoRemaining[c.runWeapon] = c.before;
        tapMiddleOf(drop<AmmoCrate>(200, 50));
        EXPECT_EQ(state->weaponAmmoRemaining[c.runWeapon], c.after) << c.name;
    }
}

// A gap is filled before anything is replaced, so {PUG, NONE, TRAINS} takes dubstep in the middle.
// With no gap the first slot is overwritten: a train crate on three full slots costs the pug and
// leaves trains held twice.
TEST_F(PickupTest, APowerupCrateFillsTheFirstEmptySlotOrReplacesTheFirst) {
    using Slots = std::array<int, 3>;
    struct Case {
        Slots before;
        // A factory rather than a finished crate: the table is filled before start(), and a crate
        // should be created only when its row runs.
        std::function<CrateBase*()> crate;
        Slots after;
    } cases[] = {
        {{PUG, NONE, TRAINS}, [] { return DubstepCrate::create(); }, {PUG, DUBSTEP, TRAINS}},
        {{NONE, NONE, NONE}, [] { return PugCrate::create(); }, {PUG, NONE, NONE}},
        {{PUG, DUBSTEP, NONE}, [] { return TrainCrate::create(); }, {PUG, DUBSTEP, TRAINS}},
        {{PUG, DUBSTEP, TRAINS}, [] { return TrainCrate::create(); }, {TRAINS, DUBSTEP, TRAINS}},
    };
    start();
    for (const Case& c : cases) {
        std::copy(c.before.begin(), c.before.end(), state->powerupHeld);
        CrateBase* crate = c.crate();
        // The fixture's drop<T>() needs the class at compile time. Here only the row knows it, so
        // the crate is dropped directly with the same default order.
        CrateBase::drop(crate, {200, 50}, 2999);
        tapMiddleOf(crate);
        EXPECT_EQ(Slots(std::to_array(state->powerupHeld)), c.after);
    }
}

// The fall goes in steps of 2 and is not clamped to the lane. From 100 the high crate reaches 60
// after 20 of the 30 frames, the one at 61 takes a single step to 59, and the one at 40 is already
// below and keeps its height.
TEST_F(PickupTest, AHighCrateFallsToTheMiddleLaneBlinksAndScrollsWithTheStreet) {
    start();
    state->scrollSpeed = 1;
    CrateBase* high = drop<HealthCrate>(200, 100);
    CrateBase* low = drop<HealthCrate>(260, 40);
    CrateBase* justAbove = drop<HealthCrate>(230, 61);
    float lastY = high->getPositionY();
    float lastX = high->getPositionX();
    for (int frame = 1; frame <= 30; ++frame) {
        driver.step();
        float y = high->getPositionY();
        EXPECT_EQ(y, lastY > CrateBase::landingY ? lastY - 2 : lastY) << frame;
        EXPECT_FLOAT_EQ(high->getPositionX(), lastX - 1) << frame;
        // The order follows the height during the fall, from 2900 at height 100 to 2940 at 60; a
        // value set once at the drop would fail here.
        EXPECT_EQ(high->getLocalZOrder(), static_cast<int>(3000 - y));
        lastY = y;
        lastX = high->getPositionX();
    }
    EXPECT_EQ(high->getPositionY(), 60);
    EXPECT_EQ(low->getPositionY(), 40);
    EXPECT_EQ(justAbove->getPositionY(), 59);
    // Lower crates are drawn in front.
    EXPECT_GT(low->getLocalZOrder(), high->getLocalZOrder());

    // It blinks white and grey every 0.2 s.
    auto red = [&] { return high->getGameSprite()->getColor().r; };
    uint8_t shade = red();
    // Twelve steps make one blink interval at 60 steps a second, so the shade must have changed,
    // whichever of the two it began with.
    driver.step(12);
    EXPECT_NE(red(), shade);
    EXPECT_TRUE(red() == 255 || red() == 200);

    // Frozen with the world, and still collected by a tap.
    state->paused = true;
    // Recorded only now, since the steps above moved the crate on with the street.
    engine::Vec2 at = high->getPosition();
    shade = red();
    driver.step(30);
    EXPECT_EQ(high->getPosition(), at);
    EXPECT_EQ(red(), shade);
    tapMiddleOf(high);
    EXPECT_EQ(crates().size(), 2u);
}

TEST_F(PickupTest, OnlyCratesBeforeTheFirstCollectedOneCarryTheTapHint) {
    start();
    CrateBase* first = drop<HealthCrate>(200, 50);
    ASSERT_NE(first->getTapHint(), nullptr);
    // Centred on the lid.
    engine::Rect box = first->getGameSprite()->getBoundingBox();
    EXPECT_EQ(first->getTapHint()->getPosition(),
              engine::Vec2(box.size.width / 2, box.size.height));
    // Anchored at its bottom centre, so the hint stands on the point checked above instead of
    // covering the crate.
    EXPECT_EQ(first->getTapHint()->getAnchorPoint(), engine::Vec2(0.5f, 0));

    tapMiddleOf(first);
    EXPECT_TRUE(state->hasTappedPickup);
    EXPECT_EQ(drop<HealthCrate>(200, 50)->getTapHint(), nullptr);

    // The lesson is saved: a restarted game shows no hint either.
    state->save();
    // The fixture's state pointer must not be used after this; the flag is read through
    // getInstance(), which can know it only from the save.
    GameState::destroyInstance();
    EXPECT_TRUE(GameState::getInstance()->hasTappedPickup);
    EXPECT_EQ(drop<AmmoCrate>(150, 50)->getTapHint(), nullptr);
}

TEST_F(PickupTest, TappingACrateNeverFiresTheWeapon) {
    struct Case {
        const char* name;
        int weapon;
    } weapons[] = {{"pistol, fires as the finger lands", 0},
                   {"sniper, fires as it lifts", 5},
                   {"assault rifle, fires while held", 3}};
    for (const Case& c : weapons) {
        // Set before start(), so that Tom is created with this weapon and a full clip.
        state->equippedWeaponId = c.weapon;
        state->weaponAmmoInClip[c.weapon] = WeaponData::weaponData[c.weapon].bulletsPerClip;
        start();
        // Just behind Tom's feet, so drawn (and touched) before him.
        CrateBase* crate = drop<HealthCrate>(200, 55, 2945);
        // The case means something only while the crate lies behind Tom, so the order is checked
        // and not assumed. 2945 agrees with the 3000 - y rule for height 55.
        ASSERT_LT(crate->getLocalZOrder(), tom->getLocalZOrder());
        // Kept because the crate is gone by the time the second tap needs the spot.
        engine::Vec2 at = middleOf(crate);
        driver.press(at.x, at.y);
        // Ten frames of holding give the assault rifle time to fire, and the five after the
        // release do the same for the sniper.
        driver.step(10);
        driver.release(at.x, at.y);
        driver.step(5);
        EXPECT_TRUE(crates().empty()) << c.name;
        EXPECT_TRUE(GameArea::getCurrentBullets().empty()) << c.name;
        EXPECT_EQ(state->weaponAmmoInClip[c.weapon],
                  WeaponData::weaponData[c.weapon].bulletsPerClip)
            << c.name;

        // The same tap beside the crate fires.
        driver.tap(at.x, at.y + 40, 10);
        driver.step(5);
        // Shows that the weapon was ready to fire, so the full clip above is due to the crate
        // taking the touch.
        EXPECT_LT(state->weaponAmmoInClip[c.weapon],
                  WeaponData::weaponData[c.weapon].bulletsPerClip)
            << c.name;
    }
}

TEST_F(PickupTest, AKilledCatLeavesACrateWhereItExplodes) {
    // Compared as a difference, so the result does not depend on the tally starting at zero.
    int droppedBefore = GameEvents::tallies().cratesDropped;
    // Only ammunition, on every kill.
    PickupConfig::apply({{false, true, false, false, false}, {}, 1.0f});
    EnemyStandardNormal* cat = nullptr;
    start([&](TestLevel& l) { cat = l.add(EnemyStandardNormal::create(), 250, 70, 2930); });
    cat->dealDamage(1000);
    // The crate comes some frames after the killing hit; the limit of 300 turns a missing one into
    // a failure instead of an endless loop.
    for (int i = 0; i < 300 && crates().empty(); ++i)
        driver.step();
    ASSERT_EQ(crates().size(), 1u);
    CrateBase* crate = crates().front();
    EXPECT_EQ(crate->getKind(), PickupConfig::PICKUP_AMMO);
    EXPECT_NEAR(crate->getPositionX(), cat->getPositionX(), 0.01f);
    EXPECT_EQ(GameEvents::tallies().cratesDropped, droppedBefore + 1);
    // Dropped from the top lane, it comes down to the middle one.
    driver.step(10);
    // From 70 the fall takes five steps of 2, so ten are ample.
    EXPECT_EQ(crate->getPositionY(), 60);

    // A scene with no drops leaves nothing.
    PickupConfig::apply({{true, true, false, false, false}, {}, 0.0f});
    start([&](TestLevel& l) { cat = l.add(EnemyStandardNormal::create(), 250, 50, 2950); });
    // The cat leaves its parent when it has exploded and could then be freed; the extra reference
    // keeps getParent() valid until the matching release().
    cat->retain();
    cat->dealDamage(1000);
    driver.step(120);
    // Proves that the cat's end has run its course, so the empty street is not just a check made
    // too early.
    EXPECT_EQ(cat->getParent(), nullptr);
    EXPECT_TRUE(crates().empty());
    cat->release();
}
