// A heavy escort's cycle: ready, tapped, one volley, the cooldown behind the bar, ready again;
// the tap hint until the first tap; the bar through pauses.
#include "game/allies/AllyFixture.h"

#include "allies/sniper/SniperArmSupport.h"
#include "pickups/CooldownBar.h"
#include "pickups/PowerupShow.h"

namespace {

constexpr int deadeye = 2;
constexpr engine::Color3B white{255, 255, 255};
constexpr engine::Color3B grey{80, 80, 80};

class HeavyEscortTest : public AllyTest {
protected:
    AllyPlayable* startDeadeye() {
        auto* escort = static_cast<AllyPlayable*>(startWithEscort(deadeye));
        cat(200, 60);
        return escort;
    }
    CooldownBar* bar() const { return driver.find<CooldownBar>(); }
    int dialogueSounds() const {
        int n = 0;
        for (const engine::AudioCall& call : driver.sounds())
            if (call.file.rfind("dialogue_", 0) == 0) ++n;
        return n;
    }
};

TEST_F(HeavyEscortTest, StandsReadyUntilTappedThenFiresOneVolleyThatASecondTapDoesNotRestart) {
    AllyPlayable* ally = startDeadeye();
    runSeconds(3);
    EXPECT_TRUE(shots.empty()) << "a heavy ally fires only when tapped";

    tapHeavy();
    runSeconds(1);
    float midSweep = ally->getArm()->getRotation();
    EXPECT_LT(midSweep, 45);
    EXPECT_GT(midSweep, -45);
    tapHeavy();
    run(1);
    EXPECT_LT(ally->getArm()->getRotation(), midSweep) << "the tap started the sweep over";
    runSeconds(3);
    EXPECT_EQ(shots.size(), 10u);
}

TEST_F(HeavyEscortTest, CoolsDownGreyedUnderItsBarForThirtySecondsAndIsReadyAgain) {
    AllyPlayable* ally = startDeadeye();
    tapHeavy();
    runSeconds(3);
    ASSERT_EQ(shots.size(), 10u);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getParent(), ally);
    EXPECT_FLOAT_EQ(bar()->getTotalTime(), 30);
    // Over the character's head.
    EXPECT_GT(bar()->getPositionY(), ally->getGameSprite()->getBoundingBox().size.height);
    EXPECT_FALSE(ally->getEnabled());
    EXPECT_EQ(ally->getGameSprite()->getColor(), grey);
    EXPECT_EQ(ally->getArm()->getGameSprite()->getColor(), grey);
    EXPECT_EQ(ally->getArm()->getRotation(), 0);

    // A tap while it cools down starts nothing; it only says it is reloading.
    driver.clearSounds();
    tapHeavy();
    runSeconds(1);
    EXPECT_EQ(shots.size(), 10u);
    EXPECT_EQ(dialogueSounds(), 1);

    // The volley took some 2.2 s of the first 3; 30 s of cooldown end some 31 s after the tap.
    runSeconds(27);
    EXPECT_FALSE(ally->getEnabled());
    runSeconds(1.5f);
    EXPECT_TRUE(ally->getEnabled());
    EXPECT_EQ(ally->getGameSprite()->getColor(), white);
    run(30);
    EXPECT_EQ(bar(), nullptr);
    tapHeavy();
    runSeconds(3);
    EXPECT_EQ(shots.size(), 20u);
}

TEST_F(HeavyEscortTest, TheCooldownFreezesUnderAMenuPauseAndRunsThroughAPowerupShow) {
    AllyPlayable* ally = startDeadeye();
    tapHeavy();
    runSeconds(3);
    ASSERT_NE(bar(), nullptr);
    float left = bar()->getRemainingTime();

    state->paused = true;
    runSeconds(5);
    EXPECT_FLOAT_EQ(bar()->getRemainingTime(), left);

    // A powerup show pauses the world too, but the countdown goes on and ends the cooldown.
    state->paused = false;
    PowerupShow::begin(false, false);
    ASSERT_TRUE(state->paused);
    runSeconds(5);
    EXPECT_NEAR(bar()->getRemainingTime(), left - 5, 0.05);
    runSeconds(left - 5 + 0.5f);
    EXPECT_EQ(bar(), nullptr);
    EXPECT_TRUE(ally->getEnabled());
    PowerupShow::end(false);
    ASSERT_FALSE(state->paused);

    // Ready the moment the world moves again; the first round goes without a wait.
    tapHeavy();
    run(2);
    EXPECT_EQ(shots.size(), 11u);
}

TEST_F(HeavyEscortTest, TheTapHintShowsUntilAnyHeavyAllyIsFirstTappedInThisOrALaterWave) {
    AllyPlayable* ally = startDeadeye();
    run(2);
    EXPECT_TRUE(ally->getTapIcon()->isVisible());
    tapHeavy();
    run(2);
    EXPECT_FALSE(ally->getTapIcon()->isVisible());
    EXPECT_TRUE(state->hasActivatedHeavyAlly);

    PlayableBase* grusha = startWithEscort(3);
    run(2);
    EXPECT_FALSE(grusha->getTapIcon()->isVisible());
}

TEST_F(HeavyEscortTest, ALightAllyIsNeverTappedIntoAction) {
    startWithEscort(6);
    run(2);
    EXPECT_FALSE(GameArea::childrenOfKind<AllyPlayable>()[0]->getTapIcon()->isVisible());
}

} // namespace
