#include "TomTestFixture.h"
#include "player/TomUziLeftArm.h"
#include "player/TomUziRightArm.h"

#include <cmath>
#include <string>

namespace {

// A weapon's answer to the three things a finger does: a quick tap, a hold, and the release
// that ends the hold. Each begins with the clip loaded to `clip`.
struct FiringCase {
    const char* name;
    int weapon;
    int clip;
    float holdSeconds;
    int tapShots;
    int holdShots;
    int releaseShots;
    // Rounds left after the hold and its release.
    int clipAfterHold;
    // Frames from one shot of the hold to the next, at least (0: no check).
    int minGapFrames;
};

// Shots are projectiles: each shotgun shot is six pellets.
const FiringCase firingCases[] = {
    // One shot as the finger lands; holding it fires no more.
    {"Pistol", 0, 7, 1, 1, 1, 0, 6, 0},
    // Thirty shots from a full clip, then nothing.
    {"DualUzi", 1, 30, 3, 1, 30, 0, 0, 3},
    {"Shotgun", 2, 2, 1, 6, 6, 0, 1, 0},
    // Every 0.1 s while held, until the clip runs dry.
    {"AssaultRifle", 3, 5, 1, 1, 5, 0, 0, 6},
    {"Spaz", 4, 6, 1, 6, 6, 0, 5, 0},
    // Only when the finger lifts.
    {"Sniper", 5, 10, 1, 1, 0, 1, 9, 0},
    {"LaserRifle", 6, -1, 1, 1, 0, 1, -1, 0},
    // As the swing ends, once per touch.
    {"ChristmasCane", 7, 7, 1, 1, 1, 0, 6, 0},
    // While held, each grenade as the fire animation ends; the next waits for the animation and
    // the delay after it.
    {"GrenadeLauncher", 8, 7, 1, 1, 2, 1, 4, 25},
};

class TomFiringTest : public TomTest, public ::testing::WithParamInterface<FiringCase> {};

} // namespace

TEST_P(TomFiringTest, TapHoldAndReleaseFireByTheWeaponsRules) {
    const FiringCase& c = GetParam();
    start(c.weapon, c.clip);
    ASSERT_NE(arm(), nullptr);
    ASSERT_EQ(arm()->getWeaponId(), c.weapon);

    tap(street);
    runSeconds(1);
    EXPECT_EQ(shotCount(), c.tapShots) << "tap";
    // A finite clip loses a round per shot, not per pellet.
    if (c.clip > 0) {
        EXPECT_EQ(clip(c.weapon), c.clip - 1) << "tap";
    }

    state->weaponAmmoInClip[c.weapon] = c.clip;
    int mark = shotCount();
    press(street);
    runSeconds(c.holdSeconds);
    std::vector<Shot> held = shotsSince(mark);
    EXPECT_EQ(static_cast<int>(held.size()), c.holdShots) << "hold";

    mark = shotCount();
    release(street);
    runSeconds(1);
    EXPECT_EQ(shotCount() - mark, c.releaseShots) << "release";
    EXPECT_EQ(clip(c.weapon), c.clipAfterHold);

    for (size_t i = 1; c.minGapFrames > 0 && i < held.size(); ++i)
        EXPECT_GE(held[i].frame - held[i - 1].frame, c.minGapFrames) << "shot " << i;
}

INSTANTIATE_TEST_SUITE_P(Weapons, TomFiringTest, ::testing::ValuesIn(firingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TomTest, TheDualUziAlternatesItsArmsAndOnlyTheLeftSpends) {
    start(1);
    auto* left = dynamic_cast<TomUziLeftArm*>(arm());
    ASSERT_NE(left, nullptr);
    TomUziRightArm* right = left->getRightArm();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getParent(), tom);

    press(street);
    runSeconds(3);
    release(street);
    ASSERT_EQ(shotCount(), 30);
    EXPECT_EQ(clip(1), 0);
    int leftStrength = WeaponData::weaponData[1].bulletStrength;
    int rightStrength = WeaponData::weaponData[19].bulletStrength;
    ASSERT_NE(leftStrength, rightStrength);
    for (int i = 0; i < shotCount(); ++i)
        EXPECT_EQ(shots[i].strength, i % 2 == 0 ? leftStrength : rightStrength) << "shot " << i;
    // The right hand turns with the left and fires from its own muzzle, lower down.
    EXPECT_FLOAT_EQ(right->getRotation(), left->getRotation());
    EXPECT_LT(shots[1].position.y, shots[0].position.y);
}

TEST_F(TomTest, TheShotgunFansSixPelletsFromItsMuzzle) {
    start(2);
    press(street);
    ASSERT_EQ(shotCount(), 6);
    float aim = arm()->getRotation();
    const float spread[] = {-15, -10, -5, 0, 5, 10};
    engine::Vec2 muzzle = GameArea::getCurrentGameArea()->convertToNodeSpace(
        arm()->convertToWorldSpace(WeaponData::weaponData[2].muzzleOffset));
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(shots[i].direction, aim + spread[i], 1e-3) << "pellet " << i;
        EXPECT_NEAR(shots[i].position.x, muzzle.x, 1e-3);
        EXPECT_NEAR(shots[i].position.y, muzzle.y, 1e-3);
    }
    release(street);
}

TEST_F(TomTest, PenetratingWeaponsAreTheSniperCaneAndLaser) {
    const struct {
        int weapon;
        bool penetrating;
    } cases[] = {{0, false}, {3, false}, {5, true}, {6, true}, {7, true}};
    for (const auto& c : cases) {
        shots.clear();
        start(c.weapon);
        tap(street);
        runSeconds(1);
        ASSERT_EQ(shotCount(), 1) << c.weapon;
        EXPECT_EQ(shots[0].penetrating, c.penetrating) << c.weapon;
    }
}

TEST_F(TomTest, TheSniperSightShowsWhileTheFingerIsDown) {
    start(5);
    auto sight = [&]() -> engine::Node* {
        for (engine::Node* child : arm()->getChildren())
            if (child != static_cast<engine::Node*>(arm()->getGameSprite())) return child;
        return nullptr;
    };
    ASSERT_NE(sight(), nullptr);
    run(1);
    EXPECT_FALSE(sight()->isVisible());
    press(street);
    run(2);
    EXPECT_TRUE(sight()->isVisible());
    release(street);
    run(1);
    EXPECT_FALSE(sight()->isVisible());
}

TEST_F(TomTest, TheGrenadeFallsOnTheStreetWhereTheFingerPointed) {
    start(8);
    engine::Vec2 target{180, 60};
    tap(target);
    runSeconds(0.5f);
    ASSERT_EQ(shotCount(), 1);
    ASSERT_TRUE(shots[0].grenade);
    std::vector<BulletGrenade*> flying = GameArea::childrenOfKind<BulletGrenade>();
    // Either still flying towards the point or already burst there.
    if (!flying.empty()) {
        EXPECT_FLOAT_EQ(flying[0]->getTargetPosition().x, target.x);
        EXPECT_FLOAT_EQ(flying[0]->getSpeed(), WeaponData::weaponData[8].bulletSpeed);
    }
}

TEST_F(TomTest, TheCanesNextSwingWaitsForTheSwingAndTheDelay) {
    start(7);
    tap(street);
    // The bolt leaves as the 8-frame swing at 36 frames per second ends.
    run(20);
    ASSERT_EQ(shotCount(), 1);
    // Inside the half-second delay after the swing a tap does nothing.
    tap(street);
    run(20);
    EXPECT_EQ(shotCount(), 1);
    run(10);
    tap(street);
    run(20);
    EXPECT_EQ(shotCount(), 2);
}

TEST_F(TomTest, AnEmptyClipRefusesToFire) {
    for (int weapon : {0, 3, 5, 8}) {
        shots.clear();
        start(weapon, 0);
        tap(street);
        press(street);
        runSeconds(1);
        release(street);
        runSeconds(1);
        EXPECT_EQ(shotCount(), 0) << weapon;
        EXPECT_EQ(clip(weapon), 0) << weapon;
    }
}

TEST_F(TomTest, FireSoundsAreAtLeastTwoHundredthsOfASecondApart) {
    start(0);
    // Past the first moments of the game clock, whose first shot would count as too soon.
    run(2);
    driver.clearSounds();
    auto fireSounds = [&] {
        int n = 0;
        for (const engine::AudioCall& call : driver.sounds())
            n += call.file == WeaponData::weaponData[0].fireSound;
        return n;
    };
    // One frame is less than the gap: the second shot is silent, the third heard again.
    press(street);
    release(street);
    run(1);
    press(street);
    release(street);
    run(1);
    press(street);
    release(street);
    EXPECT_EQ(shotCount(), 3);
    EXPECT_EQ(fireSounds(), 2);
}
