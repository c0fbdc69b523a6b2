// The powerup bar and its three shows: what a press does, how long each show freezes the world,
// its sounds, the blow to every cat on the street, and the weapon switch.
#include "PickupFixture.h"

#include "enemies/EnemyStandardNormal.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "pickups/DubstepSunglasses.h"
#include "pickups/FlashExplosion.h"
#include "pickups/ILikeTrains.h"
#include "pickups/PowerupBar.h"
#include "pickups/PowerupType.h"
#include "pickups/PugBomb.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "state/AchievementData.h"

#include "engine/SpriteFrameCache.h"

#include <string>
#include <vector>

namespace {

// Plain int copies of the PowerupType values, so they fit the std::array<int, 3> that startWithBar
// takes.
constexpr int NONE = PowerupType::POWERUP_NONE;
constexpr int PUG = PowerupType::POWERUP_PUG;
constexpr int DUBSTEP = PowerupType::POWERUP_DUBSTEP;
constexpr int TRAINS = PowerupType::POWERUP_TRAINS;

// Adds the bar to the bare wave and works it through taps on the screen. Nodes a test wants to
// look at after they have left the level go into `kept`, which holds one reference to each until
// TearDown.
class PowerupTest : public PickupTest {
protected:
    // The bar at its place in a wave that is under way, with `slots` held.
    void startWithBar(std::array<int, 3> slots, const std::function<void(TestLevel&)>& more = {}) {
        // The slots are filled before the bar is created, so it never has to show a stale set.
        std::copy(slots.begin(), slots.end(), state->powerupHeld);
        start([&](TestLevel& l) {
            bar = l.add(PowerupBar::create(), 0, 24, 5000);
            if (more) more(l);
        });
        // The buttons stay disabled while this is false, and the bar needs the frame that follows
        // to notice the change. Without that step the first press would meet a dead button.
        state->waveInProgress = true;
        driver.step();
    }

    // Compares the sprite's current frame with the cached one by identity. The "1" picks the first
    // frame of the named art, so "powerupButtonPug" is looked up as "powerupButtonPug1".
    bool shows(Button* button, const std::string& frame) const {
        return button->getGameSprite()->getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame + "1");
    }
    std::vector<Button*> allButtons() const {
        return {bar->getSlotButton(0), bar->getSlotButton(1), bar->getSlotButton(2),
                bar->getSwitchButton()};
    }
    bool allDisabled() const {
        for (Button* b : allButtons())
            if (b->getState() != Button::STATE_DISABLED) return false;
        return true;
    }
    void press(int slot) { tapMiddleOf(bar->getSlotButton(slot)); }

    // A standard cat that stands still on the street, kept alive for the test to look at.
    EnemyStandardNormal* addCat(float x, float y) {
        EnemyStandardNormal* cat = level->add(EnemyStandardNormal::create(), x, y, 2950);
        // A blow can take the cat out of the level, which would drop the level's reference. This
        // one keeps the pointer good for the checks that follow, and TearDown gives it back.
        cat->retain();
        kept.push_back(cat);
        return cat;
    }
    void TearDown() override {
        // Covers the dog and the train as well as the cats, since tests push those here after
        // retaining them. The base TearDown comes last.
        for (engine::Node* n : kept)
            n->release();
        PickupTest::TearDown();
    }

    // Steps until `done` holds, at most `limit` frames; the frames it took, or -1.
    int stepUntil(const std::function<bool()>& done, int limit = 600) {
        // The condition is tested before each step, so 0 means it held already. With a limit of 4
        // it is tested after 0, 1, 2 and 3 steps, and once more below after the fourth.
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            driver.step();
        }
        return done() ? limit : -1;
    }

    PowerupBar* bar = nullptr;
    std::vector<engine::Node*> kept;
};

} // namespace

TEST_F(PowerupTest, TheSlotsAndTheSwitchSitInTheBar) {
    startWithBar({NONE, NONE, NONE});
    for (int slot = 0; slot < 3; ++slot) {
        // The slots stand 65 apart in the bar's own coordinates: x is 23, 88 and 153.
        EXPECT_EQ(bar->getSlotButton(slot)->getPosition(), engine::Vec2(23 + 65 * slot, -22));
        EXPECT_TRUE(shows(bar->getSlotButton(slot), "powerupButtonNone"));
    }
    Button* swap = bar->getSwitchButton();
    float width = swap->getGameSprite()->getBoundingBox().size.width;
    // Placed from the right edge by its own width plus 3, so art 60 wide would sit at 257.
    EXPECT_EQ(swap->getPosition(), engine::Vec2(320 - width - 3, -22));
    EXPECT_EQ(swap->getLocalZOrder(), 1000);

    // Off until the wave is under way.
    state->powerupHeld[1] = PUG;
    state->waveInProgress = false;
    driver.step();
    EXPECT_TRUE(allDisabled());
    // Disabling a button does not hide what it holds: the slot picks up the newly held pug in the
    // same frame.
    EXPECT_TRUE(shows(bar->getSlotButton(1), "powerupButtonPug"));
}

TEST_F(PowerupTest, PressingAnEmptySlotDoesNothing) {
    startWithBar({NONE, PUG, NONE});
    driver.clearSounds();
    press(0);
    // A launch comes about 60 frames after a press, so 70 is long enough for a show to appear if
    // the press had started one.
    driver.step(70);
    EXPECT_EQ(driver.find<FlashExplosion>(), nullptr);
    EXPECT_FALSE(state->paused);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(driver.find<PugBomb>(), nullptr);
    EXPECT_EQ(state->powerupHeld[1], PUG);
}

TEST_F(PowerupTest, APressFlashesFreezesAndHoldsEveryButtonUntilTheShowEnds) {
    startWithBar({PUG, NONE, TRAINS});
    press(0);
    // The flash and the freeze are looked for right after the tap, with no further step, because
    // they belong to the press and not to the launch.
    EXPECT_NE(driver.find<FlashExplosion>(), nullptr);
    EXPECT_TRUE(state->paused);
    // The slot keeps its powerup for the second before the launch.
    for (int i = 0; i < 58; ++i) {
        driver.step();
        ASSERT_TRUE(allDisabled()) << i;
        ASSERT_TRUE(shows(bar->getSlotButton(0), "powerupButtonPug")) << i;
        ASSERT_EQ(driver.find<PugBomb>(), nullptr) << i;
    }
    // No dog was there after 57 of the steps above, and this allows up to 4 more after the 58th.
    // That pins the launch to about one second after the press.
    ASSERT_GE(stepUntil([&] { return driver.find<PugBomb>() != nullptr; }, 4), 0);
    // One more frame lets the bar redraw the slot after the launch.
    driver.step();
    EXPECT_EQ(state->powerupHeld[0], NONE);
    EXPECT_TRUE(shows(bar->getSlotButton(0), "powerupButtonNone"));
    // The white is gone long before the dog.
    EXPECT_EQ(driver.find<FlashExplosion>(), nullptr);

    // The check inside the condition runs on each frame of the show and also on the frame that
    // finds the dog gone. The buttons are therefore still off at that moment and come back with
    // the next step.
    int showFrames = stepUntil([&] {
        EXPECT_TRUE(allDisabled());
        return driver.find<PugBomb>() == nullptr;
    });
    // A show that never ended would give -1 and fail here too.
    EXPECT_GT(showFrames, 90);
    driver.step();
    EXPECT_FALSE(state->paused);
    // Slot 2 comes back up because it still holds its powerup; using slot 0 left it alone.
    EXPECT_EQ(bar->getSlotButton(2)->getState(), Button::STATE_UP);
    EXPECT_EQ(bar->getSwitchButton()->getState(), Button::STATE_UP);
    EXPECT_EQ(state->powerupHeld[2], TRAINS);
}

TEST_F(PowerupTest, ThePugRunsToTheMiddleBarkingAndPantingThenBlowsUpTheStreet) {
    // The accumulator is static and may already hold something, so the test compares it with its
    // own starting value and not with zero.
    int moneyBefore = Level::getMoneyAccumulator();
    startWithBar({PUG, NONE, NONE});
    EnemyStandardNormal* before = addCat(150, 50);
    EnemyStandardNormal* far = addCat(300, 30);
    press(0);
    // Anything from 55 to 70 steps passes, which leaves room for frames spent on the tap itself. A
    // timeout gives -1 and fails.
    ASSERT_GE(stepUntil([&] { return driver.find<PugBomb>() != nullptr; }, 70), 55);
    PugBomb* pug = driver.find<PugBomb>();
    // The loop below asks the dog for its parent and position after it has left the level, so it
    // must outlive its removal.
    pug->retain();
    kept.push_back(pug);
    // It starts 10 points off the left edge, at the height Tom stands on.
    EXPECT_EQ(pug->getPosition(), engine::Vec2(-10, 50));
    EXPECT_EQ(pug->getLocalZOrder(), 2950);
    EXPECT_TRUE(state->powerupPlaying);
    ASSERT_EQ(effectsPlayed().back(), "sfx_pugBomb_bark.m4a");

    // Every sound after the first bark, by the frame it came on.
    std::vector<std::pair<int, std::string>> heard;
    // Drops the launch bark checked above, so `heard` starts empty. Clearing again after each step
    // ties every sound to the frame it came on.
    driver.clearSounds();
    int frames = 0;
    while (pug->getParent() != nullptr && frames < 200) {
        driver.step();
        ++frames;
        for (const std::string& file : effectsPlayed())
            heard.emplace_back(frames, file);
        driver.clearSounds();
        if (pug->getParent() != nullptr) {
            // Two points a frame from -10: after 24 frames, when the first pant is due, it is at
            // 38.
            EXPECT_EQ(pug->getPositionX(), -10 + 2 * frames);
        }
    }
    // 210 points at 2 a frame: 1.75 s.
    EXPECT_EQ(frames, 105);
    EXPECT_EQ(pug->getPositionX(), 200);

    // At 60 frames a second these fall at 0.4, 1.2, 1.4, 1.6 and 1.75 seconds into the run.
    struct Expected {
        int frame;
        const char* file;
    } expected[] = {{24, "sfx_pugBomb_pant.m4a"},
                    {72, "sfx_pugBomb_pant.m4a"},
                    {84, "sfx_pugBomb_bark.m4a"},
                    {96, "sfx_pugBomb_bark.m4a"},
                    {105, "sfx_explode3.m4a"}};
    std::vector<std::pair<int, std::string>> dogAndFlash;
    // Other effects heard on the way are left out, so they cannot upset the count or the order
    // compared below.
    for (const auto& h : heard)
        if (h.second.rfind("sfx_pugBomb", 0) == 0 || h.second == "sfx_explode3.m4a")
            dogAndFlash.push_back(h);
    ASSERT_EQ(dogAndFlash.size(), std::size(expected));
    for (size_t i = 0; i < dogAndFlash.size(); ++i) {
        // Timers add up frame times, so a sound may land a frame late.
        EXPECT_NEAR(dogAndFlash[i].first, expected[i].frame, 1) << expected[i].file;
        EXPECT_EQ(dogAndFlash[i].second, expected[i].file);
    }
    EXPECT_NE(driver.find<FlashExplosion>(), nullptr);

    // Everything on the street took the blow, unpaid: a powerup kill earns nothing.
    EXPECT_EQ(before->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_EQ(far->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_EQ(Level::getMoneyAccumulator(), moneyBefore);
    EXPECT_FALSE(state->paused);
    EXPECT_FALSE(state->powerupPlaying);
    EXPECT_TRUE(state->powerupButtonsEnabled);

    // A cat that comes along afterwards is unharmed.
    EnemyStandardNormal* after = addCat(250, 50);
    // Compared again after a second of frames, which would show a blow that lingered on the
    // street.
    float health = after->getHealth();
    driver.step(60);
    EXPECT_EQ(after->getHealth(), health);
    EXPECT_EQ(after->getState(), LevelEnemy::STATE_ALIVE);
}

TEST_F(PowerupTest, TheSunglassesLandOnTomsEyesStopTheMusicAndClearTheStreet) {
    startWithBar({NONE, DUBSTEP, NONE});
    EnemyStandardNormal* cat = addCat(200, 50);
    press(1);
    ASSERT_GE(stepUntil([&] { return driver.find<DubstepSunglasses>() != nullptr; }, 70), 55);
    DubstepSunglasses* glasses = driver.find<DubstepSunglasses>();
    // Their lens point (66, 108) lands on Tom's eyes, (10, 34) above his feet.
    EXPECT_EQ(glasses->getPosition(), engine::Vec2(45 - 66 + 10, 50 - 108 + 34));
    EXPECT_TRUE(state->paused);
    EXPECT_TRUE(state->powerupPlaying);
    // The sounds are not cleared in this test, so this looks through everything since the start
    // for a pause of the music.
    bool musicPaused = false;
    for (const engine::AudioCall& call : driver.sounds())
        musicPaused |= call.kind == engine::AudioCall::Kind::MUSIC_PAUSE;
    EXPECT_TRUE(musicPaused);
    EXPECT_EQ(effectsPlayed().back(), "sfx_dubstepSunglasses.m4a");

    // Sixteen frames at 12 a second drop them; half a second on the face; then the blow.
    int frames = stepUntil([&] { return driver.find<DubstepSunglasses>() == nullptr; });
    // 16 / 12 of a second is 80 frames, and half a second adds 30, so 108 to 112 are accepted.
    EXPECT_NEAR(frames, 80 + 30, 2);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_FALSE(state->paused);
    EXPECT_FALSE(state->powerupPlaying);
    bool resumed = false;
    for (const engine::AudioCall& call : driver.sounds())
        resumed |= call.kind == engine::AudioCall::Kind::MUSIC_RESUME;
    EXPECT_TRUE(resumed);
}

TEST_F(PowerupTest, TheTrainCrossesTheFrozenStreetAndClearsItOnceItHasGone) {
    startWithBar({NONE, NONE, TRAINS});
    EnemyStandardNormal* cat = addCat(200, 50);
    press(2);
    ASSERT_GE(stepUntil([&] { return driver.find<ILikeTrains>() != nullptr; }, 70), 55);
    ILikeTrains* train = driver.find<ILikeTrains>();
    // Held because its parent and position are read after it has gone.
    train->retain();
    kept.push_back(train);
    float width = train->getGameSprite()->getBoundingBox().size.width;
    EXPECT_EQ(train->getPositionY(), 25);
    // It starts a full width to the left. The 8 allows for a first move made before the test sees
    // it.
    EXPECT_LE(train->getPositionX(), -width + 8);
    // The box that counts for collisions is 15 narrower than the picture.
    EXPECT_EQ(train->getGameSprite()->getCollisionBox().size.width, width - 15);
    EXPECT_TRUE(state->paused);
    EXPECT_FALSE(state->powerupButtonsEnabled);

    float x = train->getPositionX();
    driver.step();
    EXPECT_EQ(train->getPositionX(), x + 8);
    // It passes the cat without touching it: the blow comes when it has left.
    driver.step(20);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_ALIVE);
    // The blow and the end of the freeze are checked on the frame the train loses its parent. It
    // is past 320 by then, so the whole crossing is over.
    int frames = stepUntil([&] { return train->getParent() == nullptr; });
    EXPECT_GT(frames, 0);
    EXPECT_GT(train->getPositionX(), 320);
    EXPECT_EQ(cat->getState(), LevelEnemy::STATE_EXPLODING);
    EXPECT_FALSE(state->paused);
    EXPECT_TRUE(state->powerupButtonsEnabled);
}

TEST_F(PowerupTest, APlayableCanStillBeTouchedDuringAShow) {
    startWithBar({PUG, NONE, NONE});
    // An empty clip gives the tap a reload to start.
    state->weaponAmmoInClip[0] = 0;
    press(0);
    stepUntil([&] { return driver.find<PugBomb>() != nullptr; }, 70);
    ASSERT_TRUE(state->powerupPlaying);
    // Tapping Tom starts his reload while the dog runs.
    tapMiddleOf(tom);
    EXPECT_TRUE(PlayableBase::getIsReloading());
}

TEST_F(PowerupTest, SurvivalCountsEachLaunchOnceAtThePressButNotInTheCameoRun) {
    // The state carries over from one pass to the next, so the mode, the count and the achievement
    // are all set again before each start.
    for (bool cameo : {false, true}) {
        state->gameMode = 1;
        state->cameoModeActive = cameo;
        // One short of the powerup achievement.
        state->survivalPowerupsUsed = 199;
        state->achievementUnlocked[AchievementData::BOOM_BEAR] = false;
        startWithBar({PUG, NONE, NONE});
        press(0);
        // Read straight after the press, before any launch. A normal run goes from 199 to 200 and
        // unlocks the achievement; the cameo run stays at 199 and locked.
        EXPECT_EQ(state->survivalPowerupsUsed, cameo ? 199 : 200);
        EXPECT_EQ(state->achievementUnlocked[AchievementData::BOOM_BEAR], !cameo);
        // Long enough for the launch and the whole show, so a second count made at either would be
        // seen.
        driver.step(300);
        EXPECT_EQ(state->survivalPowerupsUsed, cameo ? 199 : 200);
    }
}

TEST_F(PowerupTest, TheSwitchTakesTomBetweenTheRunWeaponAndThePistol) {
    // `special` is the art while the run weapon is in hand, `pistol` the art after one tap. Run
    // weapon 3 goes 3, 0, 3 over the two taps; run weapon 0 stays at 0 throughout.
    struct Case {
        int runWeapon;
        const char* special;
        const char* pistol;
        int afterSwitch;
    } cases[] = {
        {3, "weaponSwap3aButton", "weaponSwap3bButton", 0},
        // With the pistol as the run weapon the switch keeps the pistol.
        {0, "weaponSwap0aButton", "weaponSwap0aButton", 0},
    };
    for (const Case& c : cases) {
        // Both ids are set before the start, so the bar and Tom begin with the weapon of this
        // case.
        state->runWeaponId = c.runWeapon;
        state->equippedWeaponId = c.runWeapon;
        startWithBar({NONE, NONE, NONE});
        Button* swap = bar->getSwitchButton();
        EXPECT_TRUE(shows(swap, c.special));
        tapMiddleOf(swap);
        EXPECT_EQ(state->equippedWeaponId, c.afterSwitch);
        EXPECT_TRUE(shows(swap, c.pistol));
        // The equipped id changes with the tap, but the arm needs frames of its own to take it up.
        driver.step(2);
        // Tom's hand follows.
        EXPECT_EQ(tom->getArm()->getWeaponId(), c.afterSwitch);
        tapMiddleOf(swap);
        EXPECT_EQ(state->equippedWeaponId, c.runWeapon);
        EXPECT_TRUE(shows(swap, c.special));
    }

    // No switching during a reload.
    state->reloadEnabled = false;
    // The bar here is still the one from the last case; it reads the flag anew on a step.
    driver.step();
    EXPECT_EQ(bar->getSwitchButton()->getState(), Button::STATE_DISABLED);
}

TEST_F(PowerupTest, ARunWithAnAllysWeaponHasADeadSwitch) {
    state->runWeaponId = 12;
    state->equippedWeaponId = 12;
    startWithBar({NONE, NONE, NONE});
    Button* swap = bar->getSwitchButton();
    EXPECT_EQ(bar->getSwitchWeaponId(), -1);
    EXPECT_TRUE(shows(swap, "weaponSwapDisabledButton"));
    EXPECT_EQ(swap->getState(), Button::STATE_DISABLED);
    tapMiddleOf(swap);
    // Called directly as well as tapped, because the disabled button alone would not prove that
    // the method itself refuses when there is no weapon to switch to.
    bar->switchWeapons();
    EXPECT_EQ(state->equippedWeaponId, 12);
}
