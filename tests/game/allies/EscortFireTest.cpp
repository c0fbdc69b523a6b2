// What each escort does with a cat in range: a light ally's bursts, a heavy ally's one volley,
// and how a light ally picks and turns to its cat.
#include "game/allies/AllyFixture.h"

#include "allies/psychic/PsychicArm.h"
#include "allies/renegade/RenegadePlayable.h"
#include "allies/soldier/SoldierArmSupport.h"

#include <cmath>

namespace {

constexpr float frame = 1.0f / 60;

struct Fire {
    int id;
    const char* kind;
    bool penetrating;
    // Projectiles in the first burst (light) or the whole volley (heavy).
    int minRounds, maxRounds;
    // Between two shots of a burst or volley; 0 where several go on one step.
    float spacing;
    // From a burst's last shot to the next burst's first (light allies).
    float burstGap;
};

// clang-format off
const Fire fire[] = {
    {1,  "round",   false,   6,   6, 0,          4.5f},           // Nicholas: one blast of six
    {2,  "round",   true,   10,  10, 0.2f,       0},              // Deadeye: a sweep, 10 rounds
    {3,  "round",   false, 145, 160, 0,          0},              // Grusha: two passes of a hose
    {4,  "grenade", false,   1,   1, 0,          0},              // Desmond: one quick pass
    {5,  "round",   true,   26,  26, 0.2f,       0},              // Benny: up and back down
    {6,  "round",   false,   3,   3, 0.5f,       3.0f},           // Jen
    {7,  "round",   false,   3,   3, 0.3f,       3.0f},           // Hugbot 3000
    {8,  "round",   true,    1,   1, 0,          2.0f + 8 / 12.f}, // Bhavani: wait, then charge
    {9,  "rocket",  false,  15,  15, 0.2f,       0},              // Dirk
    {10, "cleaver", false,   2,   2, 1 / 12.f,   3.0f},           // Mrs Johnson: both hands
};
// clang-format on

TEST_F(AllyTest, EachEscortFiresItsOwnBurstOrVolleyAtACatInRange) {
    for (const Fire& f : fire) {
        SCOPED_TRACE(f.id);
        shots.clear();
        startWithEscort(f.id);
        cat(200, 60);
        bool heavy = AllyData::allyData[f.id].allyType == AllyData::TYPE_HEAVY;
        if (heavy) tapHeavy();
        runSeconds(12);
        ASSERT_FALSE(shots.empty());

        // The first burst: what leaves within a second and a half of its first shot.
        long first = shots.front().frame;
        long window = heavy ? 12 * 60 : 90;
        std::vector<long> burstFrames;
        int rounds = 0;
        for (const AllyShot& s : shots) {
            if (s.frame - first > window) break;
            EXPECT_EQ(s.kind, f.kind);
            EXPECT_EQ(s.penetrating, f.penetrating);
            ++rounds;
            if (burstFrames.empty() || burstFrames.back() != s.frame)
                burstFrames.push_back(s.frame);
        }
        EXPECT_GE(rounds, f.minRounds);
        EXPECT_LE(rounds, f.maxRounds);
        for (size_t i = 1; i < burstFrames.size(); ++i) {
            long gap = burstFrames[i] - burstFrames[i - 1];
            if (f.spacing == 0)
                EXPECT_EQ(gap, 1);
            else
                EXPECT_NEAR(gap, f.spacing * 60, 1);
        }
        if (heavy) {
            // One volley, then the cooldown: nothing more in the rest of the 12 seconds.
            EXPECT_EQ(rounds, static_cast<int>(shots.size()));
            continue;
        }
        std::vector<long> all = shotFrames();
        ASSERT_GT(all.size(), burstFrames.size());
        EXPECT_NEAR(all[burstFrames.size()] - burstFrames.back(), f.burstGap * 60, 1);
    }
}

TEST_F(AllyTest, NicholasFansSixPelletsFiveDegreesApartLeaningUp) {
    PlayableBase* nicholas = startWithEscort(RenegadePlayable::ALLY_ID);
    cat(200, 60);
    runSeconds(2.5f);
    ASSERT_EQ(shots.size(), 6u);
    float aim = static_cast<AllyPlayable*>(nicholas)->getArm()->getRotation();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(shots[i].direction, aim - 15 + 5 * i, 1e-3) << i;
}

TEST_F(AllyTest, MrsJohnsonsTwoCleaversLeaveFromEachHandOnFramesFourAndFive) {
    startWithEscort(10);
    StillCat* target = cat(200, 60);
    runSeconds(1);
    ASSERT_EQ(shots.size(), 2u);
    // Left hand, then right, a throw frame later.
    EXPECT_EQ(shots[1].frame - shots[0].frame, 5);
    engine::Vec2 between = shots[1].position - shots[0].position;
    EXPECT_NEAR(between.x, 33 - 18, 0.01);
    EXPECT_NEAR(between.y, 14 - 5, 0.01);
    // The first flies beyond the cat, the second lower, at its feet.
    EXPECT_GT(shots[0].target.y, shots[1].target.y);
    runSeconds(1);
    EXPECT_EQ(target->damage.size(), 2u);
}

TEST_F(AllyTest, BhavaniLetsGoOnlyAFullyChargedOrb) {
    startWithEscort(8);
    cat(200, 60);
    runSeconds(2.5f);
    EXPECT_TRUE(shots.empty()) << "fired before the charge was done";
    runSeconds(0.5f);
    ASSERT_EQ(shots.size(), 1u);
    // 20, and 5 for each step of the 8-frame charge at 12 frames a second.
    EXPECT_GE(shots[0].strength, 200);
    EXPECT_LE(shots[0].strength, 225);
}

TEST_F(AllyTest, DirksRocketsAllHeadForTheSameSpotWhateverThePlayerTouched) {
    startWithEscort(9);
    cat(200, 60);
    tapHeavy();
    run(30);
    driver.tap(250, 150);
    runSeconds(3);
    int rockets = 0;
    for (const AllyShot& s : shots) {
        if (s.kind != "rocket") continue;
        ++rockets;
        EXPECT_EQ(s.target.x, SoldierArmSupport::escortRocketTarget.x);
        EXPECT_EQ(s.target.y, SoldierArmSupport::escortRocketTarget.y);
    }
    EXPECT_EQ(rockets, 15);
}

// --- Light allies' choice of cat -------------------------------------------------------------

// Jen's arm sits 11 points into her body; cats are measured from there, not from her place.
constexpr float jenArmX = 11;

TEST_F(AllyTest, ALightAllyFiresOnlyAtACatMoreThanThirtyPointsRightOfItsArmAndNotPast300) {
    struct Case {
        float x;
        bool fires;
    };
    const Case cases[] = {{jenArmX + 25, false}, {jenArmX + 31, true}, {305, false}, {300, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        shots.clear();
        startWithEscort(6);
        StillCat* target = cat(c.x, 60);
        runSeconds(3);
        // A cat this close may take the round on the step it leaves the muzzle.
        EXPECT_EQ(!shots.empty() || !target->damage.empty(), c.fires);
    }
}

TEST_F(AllyTest, ALightAllyPassesOverACatTooCloseAndAimsAtTheNextOne) {
    startWithEscort(6);
    cat(180, 60);
    runSeconds(3);
    float aloneAim = static_cast<AllyPlayable*>(GameArea::childrenOfKind<AllyPlayable>()[0])
                         ->getArm()
                         ->getRotation();

    shots.clear();
    AllyPlayable* jen = static_cast<AllyPlayable*>(startWithEscort(6));
    cat(jenArmX + 25, 140);
    cat(180, 60);
    runSeconds(3);
    EXPECT_FALSE(shots.empty());
    EXPECT_NEAR(jen->getArm()->getRotation(), aloneAim, 1e-3);
}

TEST_F(AllyTest, ALightAllyTurnsATenthOfABigTurnPerStepAndHoldsFireUntilItIsSmall) {
    AllyPlayable* jen = static_cast<AllyPlayable*>(startWithEscort(6));
    TomArmObject* arm = jen->getArm();
    // High up: a turn of far more than 20 degrees from level.
    cat(120, 150);
    std::vector<float> rotations;
    long firstShot = -1;
    for (int i = 0; i < 120 && firstShot < 0; ++i) {
        run(1);
        rotations.push_back(arm->getRotation());
        if (!shots.empty()) firstShot = i;
    }
    ASSERT_GE(firstShot, 2) << "fired before turning";
    float wanted = rotations.back();
    ASSERT_LT(wanted, -30);
    // Each step takes a tenth of what is left, until less than 20 degrees remain.
    float before = 0;
    for (long i = 0; i < firstShot; ++i) {
        float remaining = wanted - before;
        if (std::abs(remaining) < 20) break;
        EXPECT_NEAR(rotations[i] - before, remaining / 10, 1.0f) << i;
        before = rotations[i];
    }
    EXPECT_LT(std::abs(wanted - rotations[firstShot - 1]), 20 + 1e-3);
}

} // namespace
