// A wave in full swing, stepped and drawn as the game runs it, makes no heap allocation on a
// frame where nothing new comes into play, and hardly any when a shot is fired: set-up has made
// room for the working lists, the shots and their bursts come from rings, and sounds are played
// by names the sound engine already holds.
#include "harness/AllocationCounter.h"
#include "harness/AutoPlayer.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// Allocations of each of `frames` frames: the touches `before` sends, the step and the draw.
std::vector<uint64_t> allocationsPerFrame(HeadlessDriver& driver, int frames,
                                          const std::function<void(int)>& before) {
    std::vector<uint64_t> counts;
    counts.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        uint64_t before0 = AllocationCounter::count();
        before(i);
        driver.step();
        driver.platform().draw();
        counts.push_back(AllocationCounter::count() - before0);
    }
    return counts;
}

TEST(SteadyFrameAllocationTest, WalkingFramesAllocateNothingAndShotsOnlyAFew) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    // Cats on the street, shots fired and cats killed, buffers grown to their working size.
    AutoPlayer bot;
    allocationsPerFrame(driver, 600, [&](int) { bot.beforeFrame(); });

    // No touches: cats walk, the street scrolls, sprites animate. Only a cat coming on (its
    // objects) may allocate.
    std::vector<uint64_t> walking = allocationsPerFrame(driver, 120, [](int) {});
    EXPECT_GE(std::count(walking.begin(), walking.end(), 0u), 110) << "of 120 frames";

    // A pistol shot every fourth frame, the clip kept full. The tap goes down the whole tree of
    // objects and the shot comes from the pool; what is left is its sound's name and the burst
    // where it lands.
    GameState* state = GameState::getInstance();
    std::vector<uint64_t> shooting = allocationsPerFrame(driver, 120, [&](int i) {
        if (i % 4 != 0) return;
        state->weaponAmmoInClip[state->equippedWeaponId] = 10;
        driver.tap(250, 100);
    });
    std::vector<uint64_t> shotFrames;
    for (std::size_t i = 0; i < shooting.size(); i += 4)
        shotFrames.push_back(shooting[i]);
    std::sort(shotFrames.begin(), shotFrames.end());
    EXPECT_EQ(shotFrames[shotFrames.size() / 2], 0u);
    EXPECT_LE(shotFrames[shotFrames.size() * 9 / 10], 3u);
}

TEST(SteadyFrameAllocationTest, TheFirstShotOfAWaveFindsItsRoomMadeAtSetUp) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    allocationsPerFrame(driver, 30, [](int) {});
    GameState* state = GameState::getInstance();
    state->weaponAmmoInClip[state->equippedWeaponId] = 10;
    // The tap, the shot, its sound and the scan for hits, the first of each in the wave.
    std::vector<uint64_t> firstShot =
        allocationsPerFrame(driver, 1, [&](int) { driver.tap(250, 100); });
    ASSERT_EQ(state->weaponAmmoInClip[state->equippedWeaponId], 9) << "the tap fired no shot";
    EXPECT_LE(firstShot[0], 2u);
}

} // namespace
