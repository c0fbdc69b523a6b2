// The playable base through a bare level: damage stages, walking and standing, the end of the
// wave, tap-to-reload, death and the hurt flash.
#include "game/player/PlayableFixture.h"

#include "pickups/CooldownBar.h"
#include "state/Audio.h"

#include "engine/AudioEngine.h"

#include <cstdlib>
#include <set>
#include <vector>

namespace {

constexpr engine::Color3B white{255, 255, 255};
constexpr engine::Color3B red{255, 0, 0};
constexpr engine::Color3B grey{80, 80, 80};
// Red scaled by the grey tint, channel by channel: 255 * 80 / 255 = 80 for red, 0 for the others.
constexpr engine::Color3B greyRed{80, 0, 0};

// Frame name `base` followed by the number (from 1) of the frame the sprite is on.
std::string frameOf(const std::string& base, GameSprite* sprite) {
    // The index counts from 0 but the names from 1: index 5 of tomWalk is tomWalk6.
    return base + std::to_string(sprite->getFrameIndex() + 1);
}

// Weapon ids, used as indexes into WeaponData::weaponData and the ammunition arrays of the state.
constexpr int sniper = 5;
constexpr int laserRifle = 6;
constexpr int assaultRifle = 3;

} // namespace

// --- Damage stages ------------------------------------------------------------------------------

TEST_F(PlayableTest, HealthPicksTheWalkAndStandAnimationsOfItsStage) {
    // The rows sit on both sides of each boundary. The walk changes at 75, 50 and 25, the stand
    // only at 50 and 25, so a character at 60 walks hurt but stands as if unhurt.
    struct Case {
        int health;
        const char* walk;
        const char* stand;
    };
    const Case cases[] = {
        {100, "tomWalk", "tomStationary"},
        {76, "tomWalk", "tomStationary"},
        {75, "tomWalkDamage1", "tomStationary"},
        {51, "tomWalkDamage1", "tomStationary"},
        {50, "tomWalkDamage2", "tomStationaryDamage2"},
        {26, "tomWalkDamage2", "tomStationaryDamage2"},
        {25, "tomWalkDamage3", "tomStationaryDamage3"},
        {1, "tomWalkDamage3", "tomStationaryDamage3"},
    };
    TestPlayable* tom = start();
    GameSprite* body = tom->getGameSprite();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        state->playerHealth = c.health;
        state->scrollSpeed = 1;
        // The number of steps is not critical: frameOf() builds the expected name from the frame
        // the sprite is on, so only the animation is tested, not its timing.
        driver.step(7);
        ASSERT_EQ(tom->getState(), PlayableBase::STATE_WALKING);
        EXPECT_EQ(HeadlessDriver::shownFrame(body), frameOf(c.walk, body));
        EXPECT_EQ(body->getNumberOfFrames(), 8);
        // With the walk speed at zero too, stopping the scroll is enough to bring the character to
        // a stand.
        state->scrollSpeed = 0;
        driver.step();
        ASSERT_EQ(tom->getState(), PlayableBase::STATE_STANDING);
        EXPECT_EQ(HeadlessDriver::shownFrame(body), std::string(c.stand) + "1");
        EXPECT_EQ(body->getNumberOfFrames(), 1);
    }
}

// Index 5 is far enough into the cycle of eight for a restart to show: a walk begun afresh would
// be at 0 or 1, not at 5 or 6.
TEST_F(PlayableTest, ADamageStageChangeKeepsTheWalkCycleGoing) {
    TestPlayable* tom = start();
    GameSprite* body = tom->getGameSprite();
    for (int frames = 0; body->getFrameIndex() != 5; ++frames) {
        // Ends the wait with a message if the animation is stuck, where the loop would otherwise
        // never finish.
        ASSERT_LT(frames, 60) << "the walk cycle does not run";
        driver.step();
    }
    // 60 lies between 51 and 75, so the walk must change to tomWalkDamage1.
    state->playerHealth = 60;
    driver.step();
    // The sprite may move on by one frame in the same step, but never back to the start.
    int frame = body->getFrameIndex();
    EXPECT_TRUE(frame == 5 || frame == 6) << frame;
    EXPECT_EQ(HeadlessDriver::shownFrame(body), frameOf("tomWalkDamage1", body));
}

// --- Walking, standing, the end of the wave ----------------------------------------------------

TEST_F(PlayableTest, WalksWhileTheWorldMovesAndStandsWhenItStops) {
    // The outcome depends on the state the character starts from, which standingFirst selects.
    // With the street scrolling and a boss active in zone 2, a walking character walks on, but a
    // standing one stays where it is. Zone 1 differs in that its boss also stops a walking one.
    struct Case {
        const char* what;
        bool standingFirst;
        float scroll;
        float walk;
        bool boss;
        int zone;
        int expected;
    };
    constexpr int W = PlayableBase::STATE_WALKING;
    constexpr int S = PlayableBase::STATE_STANDING;
    const Case cases[] = {
        {"scrolling", false, 1, 0, false, 0, W},
        {"world still", false, 0, 0, false, 0, S},
        {"party walks off", false, 0, 1, false, 0, W},
        {"walking backwards", false, 0, -1, false, 0, S},
        {"second zone's boss", false, 1, 0, true, 1, S},
        {"another zone's boss", false, 1, 0, true, 2, W},
        {"scroll resumes", true, 1, 0, false, 0, W},
        {"walk-off from a stand", true, 0, 0.5f, false, 0, W},
        {"a boss holds the stand", true, 1, 0, true, 2, S},
    };
    TestPlayable* tom = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row gets a new character, because the state left by the row before would influence
        // the result. The values are reset before the spawn so that it begins under plain
        // scrolling with no boss.
        tom->removeFromParent();
        state->scrollSpeed = 1;
        state->playerWalkSpeed = 0;
        state->bossActive = false;
        tom = spawn(TestPlayable::create(), tomX, tomY);
        if (c.standingFirst) {
            // One step in a still world brings it to a stand; the row's own values may be set only
            // after that.
            state->scrollSpeed = 0;
            driver.step();
            ASSERT_EQ(tom->getState(), S);
        }
        state->scrollSpeed = c.scroll;
        state->playerWalkSpeed = c.walk;
        state->bossActive = c.boss;
        state->currentZone = c.zone;
        // Read just before the step, so the distance belongs to that step alone. The walk speed
        // applies whatever the state: at -1 the character counts as standing and still moves one
        // point to the left.
        float x = tom->getPositionX();
        driver.step();
        EXPECT_EQ(tom->getState(), c.expected);
        // The party's walk is in points per step.
        EXPECT_FLOAT_EQ(tom->getPositionX(), x + c.walk);
    }
}

// The ally starts from the same place at the same speed, so it crosses the edge as well but goes
// on walking: only the player's character ends the wave. That state is final, whatever the speeds
// do afterwards.
TEST_F(PlayableTest, ThePlayerWalkingPastTheRightEdgeEndsTheWaveForGood) {
    TestPlayable* tom = start();
    TestPlayable* ally = spawn(TestPlayable::create(false, 1), tomX, tomY);
    state->scrollSpeed = 0;
    state->playerWalkSpeed = 5;
    // The state is checked before each step, while the position is still at most 320, so ending
    // the wave too early fails as well.
    while (tom->getPositionX() <= 320) {
        EXPECT_EQ(tom->getState(), PlayableBase::STATE_WALKING);
        driver.step();
    }
    EXPECT_EQ(tom->getState(), PlayableBase::STATE_ENDOFLEVEL);
    EXPECT_EQ(ally->getState(), PlayableBase::STATE_WALKING);

    // A stop and then a scrolling street would turn an ordinary character to standing and back to
    // walking; here neither may have any effect.
    state->playerWalkSpeed = 0;
    driver.step(5);
    state->scrollSpeed = 1;
    driver.step(5);
    EXPECT_EQ(tom->getState(), PlayableBase::STATE_ENDOFLEVEL);
}

TEST_F(PlayableTest, NothingMovesWhileTheWorldIsPaused) {
    TestPlayable* tom = start();
    // Ten running steps at this speed would carry him 20 points, so a pause that is ignored cannot
    // go unnoticed.
    state->playerWalkSpeed = 2;
    state->paused = true;
    driver.step(10);
    EXPECT_FLOAT_EQ(tom->getPositionX(), tomX);
}

// --- Set-up and the arm -------------------------------------------------------------------------

TEST_F(PlayableTest, SetUpAttachesTheArmOfTheWeaponAndItsHint) {
    TestPlayable* tom = start();
    const WeaponData& pistol = WeaponData::weaponData[0];
    // The place and order checked below belong to arm position 0. If the table gave the pistol
    // another, the test would stop here with a clear cause.
    ASSERT_EQ(pistol.armPosition, 0);
    TestArm* arm = tom->heldArm();
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(arm->getParent(), tom);
    // The negative order draws this arm behind the body. An arm of position 1 gets 1000 and lies
    // in front, as the weapon switch test shows.
    EXPECT_EQ(arm->getLocalZOrder(), -1000);
    EXPECT_EQ(arm->getPosition(), engine::Vec2(16, 28));
    EXPECT_EQ(arm->getGameSprite()->getOrigin(), pistol.armOrigin);
    // The order is 3000 less the height, so a character lower on the screen covers one higher up.
    EXPECT_EQ(tom->getLocalZOrder(), 3000 - 50);
    EXPECT_TRUE(tom->getEnabled());
    EXPECT_EQ(tom->getGameSprite()->getCollisionBox(), engine::Rect(0, 0, 48, 45));

    GameSprite* hint = tom->getTapIcon();
    EXPECT_EQ(hint->getParent(), tom);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(hint->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // 45 is the height of the collision box above; with its anchor on the bottom edge, the hint
    // stands on top of the character.
    EXPECT_EQ(hint->getPosition(), engine::Vec2(12, 45));
    EXPECT_EQ(HeadlessDriver::shownFrame(hint), "tapIcon1");
}

// Changing equippedWeaponId is enough: by the next step the character has replaced its arm with a
// new object. A pointer to the old arm must not be followed after that, so pistolArm serves only
// for comparison.
TEST_F(PlayableTest, SwitchingWeaponsSwapsInTheArmOfTheEquippedOne) {
    TestPlayable* tom = start(TestPlayable::create(true, 0, true));
    TestPlayable* ally = spawn(TestPlayable::create(false, 1), 15, 30);
    TestArm* allyArm = ally->heldArm();
    driver.step();
    TestArm* pistolArm = tom->heldArm();

    state->equippedWeaponId = assaultRifle;
    // The order and place expected below hold for arm position 1, so this is checked before they
    // are.
    ASSERT_EQ(WeaponData::weaponData[assaultRifle].armPosition, 1);
    driver.step();
    TestArm* rifleArm = tom->heldArm();
    ASSERT_NE(rifleArm, pistolArm);
    EXPECT_EQ(rifleArm->getWeaponId(), assaultRifle);
    EXPECT_EQ(rifleArm->getLocalZOrder(), 1000);
    EXPECT_EQ(rifleArm->getPosition(), engine::Vec2(6, 27));
    // The counter is static and therefore covers the arms of both characters: one swap makes one
    // call.
    EXPECT_EQ(TestArm::removeOtherArmsCalls, 1);
    std::vector<TestArm*> arms = driver.findAll<TestArm>();
    // Exactly two arms are left, which proves that the pistol's arm has gone from the scene and
    // that the ally's was not taken along with it.
    EXPECT_EQ(arms, (std::vector<TestArm*>{rifleArm, allyArm}));
    EXPECT_NE(tom->heldSecondArm(), nullptr);
    // Only the player's character follows the weapon chosen in the menus.
    EXPECT_EQ(ally->heldArm(), allyArm);
}

// Both arms drop by one point on indexes 1, 2, 5 and 6 of the walk. At index 5 the weapon arm is
// at (16, 27) and the second arm at (6, 26); at index 0 they are back at (16, 28) and (6, 27).
TEST_F(PlayableTest, ArmsBobWithTheWalkCycle) {
    TestPlayable* tom = start(TestPlayable::create(true, 0, true));
    GameSprite* body = tom->getGameSprite();
    std::set<int> framesSeen;
    for (int i = 0; i < 45; ++i) {
        driver.step();
        int frame = body->getFrameIndex();
        framesSeen.insert(frame);
        float bob = (frame == 1 || frame == 2 || frame == 5 || frame == 6) ? -1 : 0;
        SCOPED_TRACE(frame);
        EXPECT_EQ(tom->heldArm()->getPosition(), engine::Vec2(16, 28 + bob));
        EXPECT_EQ(tom->heldSecondArm()->getPosition(), engine::Vec2(6, 27 + bob));
    }
    // Without this the loop could pass while seeing only a few frames; all eight must have been
    // compared.
    EXPECT_EQ(framesSeen.size(), 8u);
}

// The second arm takes the tint itself, while the weapon arm is told through its enabled flag.
// Enabling has to undo both, or part of the character would stay grey.
TEST_F(PlayableTest, ADisabledCharacterIsGreyed) {
    TestPlayable* tom = start(TestPlayable::create(true, 0, true));
    tom->setEnabled(false);
    EXPECT_FALSE(tom->getEnabled());
    EXPECT_EQ(tom->getGameSprite()->getColor(), grey);
    EXPECT_EQ(tom->heldSecondArm()->getColor(), grey);
    EXPECT_FALSE(tom->heldArm()->enabled);
    tom->setEnabled(true);
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
    EXPECT_EQ(tom->heldSecondArm()->getColor(), white);
    EXPECT_TRUE(tom->heldArm()->enabled);
}

TEST_F(PlayableTest, HeavyAlliesTakeTapsOnTheLeftEdgeOfTheScreen) {
    // Ids 2 to 5 and 9 get a tap box of their own, but only as allies: the last row gives id 2 to
    // a playable character, which keeps the ordinary box of 48 by 45.
    struct Case {
        int allyId;
        bool playable;
        bool heavyTapBox;
    };
    const Case cases[] = {
        {2, false, true}, {3, false, true},  {4, false, true},  {5, false, true},
        {9, false, true}, {1, false, false}, {6, false, false}, {2, true, false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allyId);
        TestPlayable* ally = spawn(TestPlayable::create(c.playable, c.allyId), 5, 70);
        driver.step();
        engine::Rect box = ally->getGameSprite()->getCollisionBox();
        engine::Rect expected =
            c.heavyTapBox ? engine::Rect(-5, 0, 30, 50) : engine::Rect(0, 0, 48, 45);
        EXPECT_EQ(box, expected);
        ally->removeFromParent();
    }
}

// --- Reloading ----------------------------------------------------------------------------------

TEST_F(PlayableTest, TappingWithAnEmptyClipReloadsBehindTheCooldownBar) {
    // An empty clip with 40 rounds in reserve: the reload has to move 10 and leave 30.
    loadWeapon(sniper, 0, 40);
    TestPlayable* tom = start();
    driver.step();
    EXPECT_TRUE(tom->getTapIcon()->isVisible());

    // The tap only starts the countdown. Until the bar runs out the clip stays empty, and the
    // character, its arm and reloadEnabled are switched off, so that no second reload can overlap
    // the first.
    tapCharacter();
    EXPECT_TRUE(PlayableBase::getIsReloading());
    EXPECT_FALSE(tom->getEnabled());
    EXPECT_EQ(tom->getGameSprite()->getColor(), grey);
    EXPECT_FALSE(tom->heldArm()->enabled);
    EXPECT_FALSE(state->reloadEnabled);
    EXPECT_TRUE(state->hasReloaded);
    std::vector<CooldownBar*> bars = driver.findAll<CooldownBar>();
    ASSERT_EQ(bars.size(), 1u);
    CooldownBar* bar = bars.front();
    const float reloadTime = WeaponData::weaponData[sniper].reloadTime;
    EXPECT_EQ(bar->getParent(), tom);
    // Far above the 1000 of a front arm, so the bar is not hidden by the weapon.
    EXPECT_EQ(bar->getLocalZOrder(), 6000);
    EXPECT_FLOAT_EQ(bar->getTotalTime(), reloadTime);
    // Centred over the head: half the body's width less half the bar's, above its top.
    EXPECT_EQ(bar->getPosition(), engine::Vec2(24 - 8, 45 + 8));
    driver.step();
    EXPECT_FALSE(tom->getTapIcon()->isVisible());

    // Stops a little short of the end. The 0.2 s further down then crosses it, which ties the
    // refill to reloadTime from both sides.
    driver.stepSeconds(reloadTime - 0.1f);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 0);
    // A tap while greyed starts nothing.
    tapCharacter();
    EXPECT_EQ(driver.findAll<CooldownBar>().size(), 1u);

    driver.stepSeconds(0.2f);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 10);
    EXPECT_EQ(state->weaponAmmoRemaining[sniper], 30);
    EXPECT_TRUE(driver.findAll<CooldownBar>().empty());
    EXPECT_FALSE(PlayableBase::getIsReloading());
    EXPECT_TRUE(tom->getEnabled());
    EXPECT_TRUE(tom->heldArm()->enabled);
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
    EXPECT_TRUE(state->reloadEnabled);
}

// A reload moves the smaller of the gap in the clip and the reserve. With 3 of 10 in the clip the
// gap is 7: a reserve of 2 gives a clip of 5 and leaves nothing, a reserve of 40 fills the clip
// and leaves 33. An unlimited reserve fills the gap and stays at -1.
TEST_F(PlayableTest, ReloadFillsTheClipFromTheReserve) {
    struct Case {
        const char* what;
        int weapon;
        int inClip;
        int reserve;
        int clipAfter;
        int reserveAfter;
    };
    const Case cases[] = {
        {"reserve shorter than the gap", sniper, 3, 2, 5, 0},
        {"reserve exactly the gap", sniper, 3, 7, 10, 0},
        {"plenty in reserve", sniper, 3, 40, 10, 33},
        {"empty clip", sniper, 0, 40, 10, 30},
        {"unlimited reserve", 0, 3, -1, 7, -1},
        {"full clip", sniper, 10, 40, 10, 40},
        {"empty reserve", sniper, 3, 0, 3, 0},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWeapon(c.weapon, c.inClip, c.reserve);
        // Called without an id it serves the weapon in hand, and at once: the cooldown bar belongs
        // to the tap, not to this function.
        PlayableBase::reload();
        EXPECT_EQ(state->weaponAmmoInClip[c.weapon], c.clipAfter);
        EXPECT_EQ(state->weaponAmmoRemaining[c.weapon], c.reserveAfter);
    }
    // The end of a wave tops up the pistol besides the weapon in hand.
    loadWeapon(sniper, 0, 40);
    state->weaponAmmoInClip[0] = 1;
    // The sniper rifle is empty with rounds in reserve, so it could be filled too; its clip
    // staying at 0 shows that only the named weapon is served.
    PlayableBase::reload(0);
    EXPECT_EQ(state->weaponAmmoInClip[0], 7);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 0);
}

TEST_F(PlayableTest, TapsThatCannotRefillAnythingAreIgnored) {
    struct Case {
        const char* what;
        int weapon;
        int inClip;
        int reserve;
    };
    const Case cases[] = {
        {"full clip", sniper, 10, 40},
        {"empty reserve", sniper, 0, 0},
        {"endless clip", laserRifle, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadWeapon(c.weapon, c.inClip, c.reserve);
        TestPlayable* tom = start();
        // Cleared before the tap, so that the check at the end can tell whether an ignored tap
        // counted as a reload.
        state->hasReloaded = false;
        driver.step();
        // No hint either: a spent weapon cannot be reloaded.
        EXPECT_FALSE(tom->getTapIcon()->isVisible());
        tapCharacter();
        driver.step();
        EXPECT_TRUE(driver.findAll<CooldownBar>().empty());
        EXPECT_FALSE(PlayableBase::getIsReloading());
        EXPECT_TRUE(tom->getEnabled());
        EXPECT_EQ(state->weaponAmmoInClip[c.weapon], c.inClip);
        EXPECT_EQ(state->weaponAmmoRemaining[c.weapon], c.reserve);
        EXPECT_FALSE(state->hasReloaded);
    }
}

// The reload itself runs in both halves. With 3 rounds left it does not set hasReloaded; from an
// empty clip it does, already at the tap and not when the bar has run out.
TEST_F(PlayableTest, OnlyAReloadOfAnEmptyClipCountsForTheTutorial) {
    loadWeapon(sniper, 3, 40);
    TestPlayable* tom = start();
    tapCharacter();
    EXPECT_TRUE(PlayableBase::getIsReloading());
    EXPECT_FALSE(state->hasReloaded);
    // The first reload must be over before the second tap, since a greyed character ignores taps.
    driver.stepSeconds(WeaponData::weaponData[sniper].reloadTime + 0.1f);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 10);

    state->weaponAmmoInClip[sniper] = 0;
    tapCharacter();
    EXPECT_TRUE(state->hasReloaded);
    EXPECT_FALSE(tom->getEnabled());
}

TEST_F(PlayableTest, TapsWhilePausedReloadOnlyDuringAPowerupShow) {
    loadWeapon(sniper, 0, 40);
    TestPlayable* tom = start();
    state->paused = true;
    tapCharacter();
    // The character also has to stay enabled, otherwise the second tap would be ignored for the
    // wrong reason.
    EXPECT_FALSE(PlayableBase::getIsReloading());
    EXPECT_TRUE(tom->getEnabled());

    // paused is still set, so it is powerupPlaying alone that lets the next tap through.
    state->powerupPlaying = true;
    tapCharacter();
    EXPECT_TRUE(PlayableBase::getIsReloading());
    EXPECT_EQ(driver.findAll<CooldownBar>().size(), 1u);
}

// The weapon in hand is empty and has rounds in reserve, so a tap on the player would start a
// reload. That nothing happens is therefore due to the ally and not to the ammunition.
TEST_F(PlayableTest, AllyTapsDoNotReload) {
    loadWeapon(sniper, 0, 40);
    start();
    TestPlayable* ally = spawn(TestPlayable::create(false, 1), 150, 50);
    driver.step();
    EXPECT_FALSE(ally->getTapIcon()->isVisible());
    tapCharacter(150, 50);
    EXPECT_TRUE(driver.findAll<CooldownBar>().empty());
    EXPECT_TRUE(ally->getEnabled());
}

// With the pistol in hand, doReload() for the sniper rifle moves 10 of the 40 rounds immediately.
// Nothing is locked or greyed, because the player can go on using the weapon he holds.
TEST_F(PlayableTest, AWeaponNotInHandIsLoadedAtOnce) {
    loadWeapon(sniper, 0, 40);
    state->equippedWeaponId = 0;
    TestPlayable* tom = start();
    tom->doReload(sniper);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 10);
    EXPECT_EQ(state->weaponAmmoRemaining[sniper], 30);
    EXPECT_TRUE(driver.findAll<CooldownBar>().empty());
    EXPECT_FALSE(PlayableBase::getIsReloading());
    EXPECT_TRUE(tom->getEnabled());
    EXPECT_TRUE(state->reloadEnabled);
}

// --- Death --------------------------------------------------------------------------------------

TEST_F(PlayableTest, DeathFreezesTheRunAndShowsTheFallToTheEnd) {
    // A known music volume, from which the expected gain of the sting is worked out below.
    Audio::backgroundBaseVolume = 0.6f;
    TestPlayable* tom = start(TestPlayable::create(true, 0, true));
    // Set by hand so that its fall to false after the death can be seen.
    state->waveInProgress = true;
    driver.step();
    // From here on the recorded calls belong to the death alone, which lets the loop below count
    // them.
    driver.clearSounds();

    // More than the full health, so this also shows that the value stops at 0.
    tom->dealDamage(150);
    EXPECT_EQ(state->playerHealth, 0);
    driver.step();
    EXPECT_EQ(tom->getState(), PlayableBase::STATE_DEAD);
    EXPECT_TRUE(state->paused);
    EXPECT_FALSE(state->waveInProgress);
    EXPECT_EQ(tom->heldArm(), nullptr);
    EXPECT_EQ(tom->heldSecondArm(), nullptr);
    EXPECT_TRUE(driver.findAll<TestArm>().empty());
    EXPECT_EQ(TestArm::removeOtherArmsCalls, 1);
    GameSprite* body = tom->getGameSprite();
    EXPECT_EQ(HeadlessDriver::shownFrame(body), "tomDeath1");

    bool musicStopped = false;
    int stings = 0;
    int lastWords = 0;
    // Sorts the calls by kind. The last words vary, so they are known by the start of their file
    // name; any other effect has to be the sting, which makes a stray sound fail the test.
    for (const engine::AudioCall& call : driver.sounds()) {
        if (call.kind == engine::AudioCall::Kind::MUSIC_STOP) musicStopped = true;
        if (call.kind != engine::AudioCall::Kind::EFFECT) continue;
        // rfind with position 0 tries only the start of the string, so this is a test for the
        // prefix.
        if (call.file.rfind("dialogue_tom_death_", 0) == 0) {
            ++lastWords;
            continue;
        }
        EXPECT_EQ(call.file, "level_zone2_bossSting.m4a");
        EXPECT_FLOAT_EQ(call.pitch, 0.5f);
        EXPECT_FLOAT_EQ(call.gain, Audio::masterVolume * 0.6f);
        ++stings;
    }
    EXPECT_TRUE(musicStopped);
    EXPECT_EQ(stings, 1);
    EXPECT_EQ(lastWords, 1);
    EXPECT_TRUE(tom->isScheduled(PlayableBase::displayDeathKey));

    // A speed that would carry a living character along; the dead one must stay in place.
    state->playerWalkSpeed = 3;
    // The timer is still pending after 2.9 s and gone 0.2 s later, so it ends about 3 s after the
    // death and does not repeat.
    driver.stepSeconds(2.9f);
    EXPECT_FLOAT_EQ(tom->getPositionX(), tomX);
    EXPECT_EQ(HeadlessDriver::shownFrame(body), "tomDeath11");
    EXPECT_TRUE(tom->isScheduled(PlayableBase::displayDeathKey));
    driver.stepSeconds(0.2f);
    EXPECT_FALSE(tom->isScheduled(PlayableBase::displayDeathKey));
    driver.stepSeconds(2);
    // Two seconds on, the last frame is still showing: the fall neither loops nor returns to a
    // stand.
    EXPECT_EQ(HeadlessDriver::shownFrame(body), "tomDeath11");
    EXPECT_EQ(tom->getState(), PlayableBase::STATE_DEAD);
    EXPECT_FALSE(tom->getTapIcon()->isVisible());
}

// The countdown hangs on the character, so his death has to take the bar away and cancel the
// refill with it. The grey of the reload has to go too, and a later setEnabled(false) may not
// bring it back.
TEST_F(PlayableTest, DeathDuringAReloadDropsTheCountdown) {
    loadWeapon(sniper, 0, 40);
    TestPlayable* tom = start();
    tapCharacter();
    ASSERT_EQ(driver.findAll<CooldownBar>().size(), 1u);
    tom->dealDamage(100);
    driver.step();
    EXPECT_TRUE(driver.findAll<CooldownBar>().empty());
    // A countdown that outlived him would fill the clip only later, so the clip is looked at after
    // a wait.
    driver.stepSeconds(2);
    EXPECT_EQ(state->weaponAmmoInClip[sniper], 0);
    // Dead characters are shown in full colour.
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
    tom->setEnabled(false);
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
}

// The ally is the only character in the level, so a pause or a sound could come from nowhere else.
// It enters the dead state like the player, but without the freeze, the sting and the timer that
// follow his death.
TEST_F(PlayableTest, AnAllyFallingDoesNotEndTheRunByItself) {
    start(TestPlayable::create(false, 1));
    TestPlayable* ally = driver.find<TestPlayable>();
    driver.clearSounds();
    ally->dealDamage(100);
    driver.step();
    EXPECT_EQ(ally->getState(), PlayableBase::STATE_DEAD);
    EXPECT_FALSE(state->paused);
    EXPECT_TRUE(driver.sounds().empty());
    EXPECT_FALSE(ally->isScheduled(PlayableBase::displayDeathKey));
}

// --- Hurt flash ---------------------------------------------------------------------------------

TEST_F(PlayableTest, AHitFlashesEveryCharacterRedThenNormal) {
    TestPlayable* tom = start();
    TestPlayable* ally = spawn(TestPlayable::create(false, 1), 15, 30);
    driver.step();
    // Only one character is hit, yet all of them flash, the weapon arm included.
    tom->dealDamage(10);
    EXPECT_EQ(state->playerHealth, 90);
    // Six steps reach full red, and twelve more bring back the normal colour.
    driver.step(6);
    EXPECT_EQ(tom->getGameSprite()->getColor(), red);
    EXPECT_EQ(tom->heldArm()->getGameSprite()->getColor(), red);
    EXPECT_EQ(ally->getGameSprite()->getColor(), red);
    driver.step(12);
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
    EXPECT_EQ(tom->heldArm()->getGameSprite()->getColor(), white);
    EXPECT_EQ(ally->getGameSprite()->getColor(), white);

    // Once the flash is over a new hit starts one afresh; a greyed ally flashes a dark red.
    driver.step(12);
    // The flash has to return to the colour the character had: grey for this ally and white for
    // the enabled player, although the ally is the one hit this time.
    ally->setEnabled(false);
    ally->dealDamage(10);
    driver.step(6);
    EXPECT_EQ(tom->getGameSprite()->getColor(), red);
    EXPECT_EQ(ally->getGameSprite()->getColor(), greyRed);
    driver.step(12);
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
    EXPECT_EQ(ally->getGameSprite()->getColor(), grey);
}

TEST_F(PlayableTest, HealthNeverFallsBelowZero) {
    TestPlayable* tom = start();
    tom->dealDamage(30);
    EXPECT_EQ(state->playerHealth, 70);
    tom->dealDamage(500);
    EXPECT_EQ(state->playerHealth, 0);
    // A hit at zero must leave it there and not take it to -1.
    tom->dealDamage(1);
    EXPECT_EQ(state->playerHealth, 0);
    // The killing hit shows no red.
    driver.step();
    EXPECT_EQ(tom->getGameSprite()->getColor(), white);
}

// --- Voice lines --------------------------------------------------------------------------------

TEST_F(PlayableTest, HurtAndDeathLinesAreVoicedByTheRunsCharacters) {
    // An ally id of -1 means that none was chosen. The survival rows name two allies all the same,
    // to show that they have no say there.
    struct Case {
        const char* what;
        int mode;
        bool cameo;
        int heavy;
        int light;
        // For odd and even draws of the random number.
        int hurtOdd, hurtEven, deathOdd, deathEven;
    };
    // With both allies present the two choices read the draw in opposite ways: an odd one gives
    // the heavy ally's voice for a hurt line but the light ally's for a death. In a survival cameo
    // only the death line passes to id 0.
    const Case cases[] = {
        {"survival", 1, false, 2, 6, 4, 4, 4, 4},
        {"survival cameo", 1, true, 2, 6, 4, 4, 0, 0},
        {"career alone", 0, false, -1, -1, 0, 0, 0, 0},
        {"career heavy only", 0, false, 2, -1, 2, 2, 2, 2},
        {"career light only", 0, false, -1, 6, 6, 6, 6, 6},
        {"career both", 0, false, 2, 6, 2, 6, 6, 2},
    };
    // Seeds whose first draw is odd and even.
    long oddSeed = 1, evenSeed = 1;
    // The parity of a seed's first draw is found by trying, so no seed has to be written down by
    // hand. The last of each kind is kept, and the assertions below catch a search that found
    // none.
    for (long seed = 1; seed < 100; ++seed) {
        srand48(seed);
        (lrand48() % 2 == 1 ? oddSeed : evenSeed) = seed;
    }
    srand48(oddSeed);
    ASSERT_EQ(lrand48() % 2, 1);
    srand48(evenSeed);
    ASSERT_EQ(lrand48() % 2, 0);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state->gameMode = c.mode;
        state->cameoModeActive = c.cameo;
        // An id that is neither an ally of the table nor 0, so the result shows where the voice
        // came from.
        state->survivalCharacterId = 4;
        state->selectedAllyHeavy = c.heavy;
        state->selectedAllyLight = c.light;
        // Seeded again before each call, because the row's expectation holds for the first draw
        // after seeding and an earlier call may have used it up.
        srand48(oddSeed);
        EXPECT_EQ(PlayableBase::chooseHurtVoiceId(), c.hurtOdd);
        srand48(evenSeed);
        EXPECT_EQ(PlayableBase::chooseHurtVoiceId(), c.hurtEven);
        srand48(oddSeed);
        EXPECT_EQ(PlayableBase::chooseDeathVoiceId(), c.deathOdd);
        srand48(evenSeed);
        EXPECT_EQ(PlayableBase::chooseDeathVoiceId(), c.deathEven);
    }
}
