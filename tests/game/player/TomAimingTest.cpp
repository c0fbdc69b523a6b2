/*
 * Presses, drags and lifts a finger at chosen screen points and checks which way the arm turns,
 * when it holds fire and where the crosshair appears. Each test calls start() first, since that
 * builds the level and sets the character that arm() reads. Touches go through the fixture's
 * helpers, which log new projectiles in `shots`, so a test for silence compares a count. That log
 * outlives a restart, so loops that start several weapons clear it themselves.
 */
#include "TomTestFixture.h"

#include <cmath>
#include <functional>
#include <string>

TEST_F(TomTest, TheArmTurnsTowardsTheFingerFromItsTurnedPivot) {
    start(0);
    engine::Vec2 up{150, 160};
    // The pivot the aim starts from is the arm's own position taken through its transform.
    engine::Vec2 pivot = arm()->convertToWorldSpace(arm()->getPosition());
    // The pivot has to be read before this press, because the press turns the arm and with it the
    // transform the pivot was taken through.
    press(up);
    engine::Vec2 target = up + WeaponData::weaponData[0].muzzleOffset;
    double angle = std::atan((pivot.y - target.y - 10) / (pivot.x - target.x));
    // The expected degrees use 22/7 for pi. At 45 degrees the exact pi would give an angle about
    // 0.018 away, well outside the 1e-3 tolerance.
    EXPECT_NEAR(arm()->getRotation(), -angle * 180 * 7 / 22, 1e-3);
    // Up the screen is anticlockwise.
    EXPECT_LT(arm()->getRotation(), 0);
    release(up);
}

TEST_F(TomTest, APointBehindTheArmKeepsItsRotation) {
    start(0);
    press({200, 140});
    run(1);
    // A turned arm is needed here, or the comparisons below would also pass for an arm that had
    // never moved.
    float aimed = arm()->getRotation();
    ASSERT_NE(aimed, 0);
    // The finger slides behind Tom: the arm stays as it was.
    drag({10, 150});
    run(10);
    EXPECT_FLOAT_EQ(arm()->getRotation(), aimed);
    release({10, 150});
    EXPECT_FLOAT_EQ(arm()->getRotation(), aimed);
}

TEST_F(TomTest, TheGrenadeLauncherDoesNotWindUpWhileTheFingerIsBehind) {
    start(8);
    press({200, 100});
    run(1);
    float aimed = arm()->getRotation();
    drag({0, 150});
    // Half a second of holding, with the touch begun in front, so the launcher has had its chance
    // to start a shot before the finger went behind.
    run(30);
    EXPECT_FLOAT_EQ(arm()->getRotation(), aimed);
    release({0, 150});
}

TEST_F(TomTest, SteepAimIsClampedToFortyFiveDegrees) {
    const struct {
        const char* name;
        int weapon;
        engine::Vec2 point;
        float rotation;
    } cases[] = {
        {"pistol up", 0, {70, 178}, -45},
        {"pistol down", 0, {70, 26}, 45},
        {"rifle up", 3, {60, 178}, -45},
        {"launcher up", 8, {60, 178}, -45},
    };
    // The points lie 78 above and 74 below the height of `street`, which is level with the arm.
    // Every case restarts the level, so no rotation carries over from the one before.
    for (const auto& c : cases) {
        start(c.weapon, 100);
        press(c.point);
        run(1);
        EXPECT_FLOAT_EQ(arm()->getRotation(), c.rotation) << c.name;
        release(c.point);
    }
}

TEST_F(TomTest, TouchesOutsideTheShootAreaOrWhileStoppedNeverFire) {
    struct Case {
        const char* name;
        engine::Vec2 point;
        std::function<void(GameState&)> before;
        std::function<void(GameState&)> after;
    };
    auto none = [](GameState&) {};
    const Case cases[] = {
        {"powerup bar row", {200, 24}, none, none},
        {"right in front of Tom", {56, 100}, none, none},
        {"paused",
         {200, 100},
         [](GameState& s) { s.paused = true; },
         [](GameState& s) { s.paused = false; }},
        {"shooting disabled", {200, 100}, [](GameState& s) { s.shootingEnabled = false; }, none},
    };
    // These cover the ways a weapon fires: the pistol as the finger lands, the rifle while it is
    // held, the sniper and the laser as it lifts.
    for (int weapon : {0, 3, 5, 6}) {
        for (const Case& c : cases) {
            shots.clear();
            start(weapon, 5);
            // Applied after start(), which builds the level and runs a frame of its own.
            c.before(*state);
            press(c.point);
            run(30);
            release(c.point);
            c.after(*state);
            // Once the pause is lifted, a touch made during it must not turn into a late shot.
            run(30);
            EXPECT_EQ(shotCount(), 0) << c.name << ", weapon " << weapon;
            // The laser's clip stays at -1 through its firing case, so its count would not reveal
            // a shot.
            if (weapon != 6) {
                EXPECT_EQ(clip(weapon), 5) << c.name << ", weapon " << weapon;
            }
        }
    }
}

TEST_F(TomTest, ReleaseWeaponsFireOnlyIfTheTouchBeganInTheShootArea) {
    for (int weapon : {5, 6}) {
        shots.clear();
        start(weapon);
        // Down on the powerup bar row, slid onto the street, lifted there.
        press({200, 10});
        run(5);
        drag({200, 100});
        run(5);
        release({200, 100});
        run(5);
        EXPECT_EQ(shotCount(), 0) << weapon;
        // A touch that begins on the street fires on release.
        tap({200, 100});
        run(5);
        // This shot also shows that the weapon was loaded and ready, so the zero above came from
        // where the touch began.
        EXPECT_EQ(shotCount(), 1) << weapon;
    }
}

TEST_F(TomTest, ADisabledArmIsGreyedAndHoldsFire) {
    start(1);
    tom->setEnabled(false);
    EXPECT_EQ(arm()->getGameSprite()->getColor(), (engine::Color3B{80, 80, 80}));
    press(street);
    // Enabled, this weapon empties thirty rounds within three seconds of holding, so half a second
    // is ample for a stray shot to show.
    runSeconds(0.5f);
    release(street);
    EXPECT_EQ(shotCount(), 0);
    tom->setEnabled(true);
    EXPECT_EQ(arm()->getGameSprite()->getColor(), (engine::Color3B{255, 255, 255}));
    tap(street);
    EXPECT_EQ(shotCount(), 1);
}

TEST_F(TomTest, ACrosshairSitsUprightOnTheHeldPointAndGoesWithTheFinger) {
    start(0);
    const engine::Vec2 points[] = {{150, 160}, {260, 60}, {300, 120}};
    for (engine::Vec2 p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        press(p);
        run(2);
        // The crosshair is found as a visible sprite under the arm other than the arm's own
        // picture, so another visible child sprite would confuse this search.
        GameSprite* mark = nullptr;
        for (engine::Node* child : arm()->getChildren())
            if (auto* sprite = dynamic_cast<GameSprite*>(child);
                sprite && sprite->isVisible() && sprite != arm()->getGameSprite())
                mark = sprite;
        ASSERT_NE(mark, nullptr);
        engine::Vec2 onScreen = arm()->convertToWorldSpace(mark->getPosition());
        EXPECT_NEAR(onScreen.x, p.x, 0.01);
        EXPECT_NEAR(onScreen.y, p.y, 0.01);
        // A child turns with its parent, so the mark must undo the arm's rotation: with the arm at
        // -30 it needs +30.
        EXPECT_NEAR(mark->getRotation() + arm()->getRotation(), 0, 1e-4);
        release(p);
        run(1);
        EXPECT_FALSE(mark->isVisible());
    }
}
