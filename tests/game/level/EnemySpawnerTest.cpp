// When the spawner brings cats in, where it puts them, and what holds it back.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "enemies/EnemyHeadCatBrindle.h"
#include "enemies/EnemyHeadCatFast.h"
#include "enemies/EnemyHeadCatFennick.h"
#include "enemies/EnemyHeadCatFizzleBop.h"
#include "enemies/EnemyHeadCatHead.h"
#include "enemies/EnemyHeadCatMopsy9.h"
#include "enemies/EnemyHeadCatNormal.h"
#include "enemies/EnemyHeadCatRolloBask.h"
#include "enemies/EnemyHeadCatStrong.h"
#include "enemies/EnemyHeadCatZub.h"
#include "enemies/EnemyHover.h"
#include "enemies/EnemyHoverFast.h"
#include "enemies/EnemyHoverStrong.h"
#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyStandardFast.h"
#include "enemies/EnemyStandardNormal.h"
#include "enemies/EnemyStandardStrong.h"
#include "level/Level.h"
#include "level/ScriptedEnemySpawner.h"
#include "state/GameState.h"
#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"
#include "waves/zone1/wave1/Zone1Wave1EnemySpawner.h"
#include "waves/zone4/wave4/Zone4Wave4EnemySpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <typeinfo>
#include <vector>

namespace {

// Stands in for a cat so the spawner's timing can be watched without the cats' own behaviour.
class MarkerCat : public GameObject {
public:
    // Autoreleased, so the node that adopts the cat keeps it alive. The type is set only once
    // creation has succeeded, and a failed creation passes null on to the caller.
    static MarkerCat* create(int type) {
        MarkerCat* cat = engine::createAutoreleased<MarkerCat>();
        if (cat != nullptr) cat->type = type;
        return cat;
    }
    // Remembers who the parent was at the moment of this call, so a test can tell that the cat had
    // already been added to the area when it was constructed. Looking at the parent afterwards
    // could not show that order.
    void postConstruct() override { constructedInArea = getParent(); }

    int type = -1;
    engine::Node* constructedInArea = nullptr;
};

// Plays a list the test writes, creating marker cats.
class ListSpawner : public ScriptedEnemySpawner {
public:
    // The list is moved into the member first and the script is initialised from that member, so
    // the entries live as long as the spawner does. Until autorelease the spawner is owned here,
    // which is why a failed init deletes it by hand before returning null.
    static ListSpawner* create(std::vector<EnemySpawnEntry> list) {
        auto* spawner = new ListSpawner();
        spawner->list = std::move(list);
        if (!spawner->initWithScript(spawner->list)) {
            delete spawner;
            return nullptr;
        }
        spawner->autorelease();
        return spawner;
    }

protected:
    // Takes the place of the real cats. Only the entry's type is carried over; the position is
    // left to the spawner, which is what the tests measure.
    GameObject* createEnemy(const EnemySpawnEntry& entry) override {
        return MarkerCat::create(entry.type);
    }

private:
    std::vector<EnemySpawnEntry> list;
};

// One call of the spawn observer, stamped with the frame it came in. Frames count from 1, because
// run() raises the counter before it steps.
struct Spawn {
    long frame;
    int type;
    float x;
    float y;
};

class EnemySpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The observer is shared by all spawners and captures this fixture, so TearDown has to
        // clear it; otherwise a later spawn would write into a destroyed test.
        EnemySpawner::setSpawnObserver([this](int type, float x, float y) {
            spawns.push_back({framesStepped, type, x, y});
        });
    }
    void TearDown() override { EnemySpawner::setSpawnObserver(nullptr); }

    // Puts the spawner into a bare level and sets the world moving. The scroll speed is set after
    // the level is up because the level's own set-up puts it back to 0.
    template <typename S> S* start(S* spawner, float scrollSpeed) {
        driver.runTestLevel([&](TestLevel& level) {
            level.add(spawner, 0, 0);
            area = level.getGameArea();
        });
        state->scrollSpeed = scrollSpeed;
        return spawner;
    }
    // Tests that check frame numbers must step through here and not through the driver, or
    // framesStepped falls behind the real count.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++framesStepped;
            driver.step();
        }
    }

    HeadlessDriver driver;
    GameState* state = GameState::getInstance();
    GameArea* area = nullptr;
    long framesStepped = 0;
    std::vector<Spawn> spawns;
};

constexpr float laneMid = 50;

struct FirstCatCase {
    float scrollSpeed;
    long frame;
    float x;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter; without it a
// failure would show raw bytes.
void PrintTo(const FirstCatCase& c, std::ostream* os) {
    *os << "scroll " << c.scrollSpeed;
}

class EnemySpawnerFirstCatTest : public EnemySpawnerTest,
                                 public ::testing::WithParamInterface<FirstCatCase> {};

TEST_P(EnemySpawnerFirstCatTest, AppearsWhenTheRightEdgeReachesItsDistanceLessTheOvershoot) {
    const FirstCatCase c = GetParam();
    ListSpawner* spawner =
        start(ListSpawner::create({{EnemyType::STANDARD_STRONG, {550, laneMid}}}), c.scrollSpeed);
    // Stops one frame short, so the pair of checks pins the arrival to exactly c.frame and not
    // merely to some frame before it.
    run(static_cast<int>(c.frame) - 1);
    EXPECT_TRUE(spawns.empty());
    EXPECT_TRUE(driver.findAll<MarkerCat>().empty());
    run(1);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].frame, c.frame);
    EXPECT_EQ(spawns[0].type, EnemyType::STANDARD_STRONG);
    EXPECT_NEAR(spawns[0].x, c.x, 0.01);
    EXPECT_EQ(spawns[0].y, laneMid);

    std::vector<MarkerCat*> cats = driver.findAll<MarkerCat>();
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0]->getParent(), area);
    EXPECT_EQ(cats[0]->constructedInArea, area);
    EXPECT_NEAR(cats[0]->getPositionX(), c.x, 0.01);
    EXPECT_EQ(cats[0]->getPositionY(), laneMid);
    EXPECT_FALSE(spawner->hasNextEnemy());
    // Long enough for a repeat to show if the used entry were played again.
    run(300);
    EXPECT_EQ(spawns.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ScrollSpeeds, EnemySpawnerFirstCatTest,
                         ::testing::Values(FirstCatCase{1.0f, 230, 320.0f},
                                           FirstCatCase{1.2f, 192, 319.6f},
                                           FirstCatCase{0.5f, 460, 320.0f}));

TEST_F(EnemySpawnerTest, OneCatAFrameInListOrderEvenWhenDistancesTieOrGoBack) {
    const float scroll = 1.5f;
    start(ListSpawner::create({{EnemyType::STANDARD_NORMAL, {550, 30}},
                               {EnemyType::STANDARD_FAST, {550, 40}},
                               {EnemyType::HOVER_NORMAL, {550, 110}},
                               {EnemyType::STANDARD_STRONG, {500, 70}},
                               {EnemyType::STANDARD_NORMAL, {600, 50}}}),
          scroll);
    // The last arrival is due at frame 187, so 300 frames leave room for a surplus cat to be
    // noticed.
    run(300);
    ASSERT_EQ(spawns.size(), 5u);
    // 320 + 1.5 n >= 550 first at n = 154, 1 point past the distance.
    EXPECT_EQ(spawns[0].frame, 154);
    EXPECT_NEAR(spawns[0].x, 319.0f, 1e-3);
    const int types[] = {EnemyType::STANDARD_NORMAL, EnemyType::STANDARD_FAST,
                         EnemyType::HOVER_NORMAL, EnemyType::STANDARD_STRONG};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spawns[i].type, types[i]);
        EXPECT_EQ(spawns[i].frame, spawns[i - 1].frame + 1);
    }
    // A cat that waited a frame for its turn is placed where it would have scrolled to by then:
    // 319, then 317.5, then 316.
    EXPECT_NEAR(spawns[1].x, spawns[0].x - scroll, 1e-3);
    EXPECT_NEAR(spawns[2].x, spawns[1].x - scroll, 1e-3);
    EXPECT_EQ(spawns[2].y, 110);
    // The entry that goes back 50 points still waits its turn, and comes in that much further left.
    EXPECT_NEAR(spawns[3].x, spawns[2].x - scroll - 50, 1e-3);
    // The next one is due later again and arrives on time.
    EXPECT_EQ(spawns[4].frame, 187);
}

TEST_F(EnemySpawnerTest, NothingAdvancesOrAppearsWhilePaused) {
    ListSpawner* spawner =
        start(ListSpawner::create({{EnemyType::STANDARD_NORMAL, {550, laneMid}}}), 1.0f);
    state->paused = true;
    run(500);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(spawner->getDistanceTravelled(), 320);
    state->paused = false;
    // The 500 paused frames gained no distance, so the wait is the full 230 frames, as from a
    // fresh start.
    run(229);
    EXPECT_TRUE(spawns.empty());
    run(1);
    EXPECT_EQ(spawns.size(), 1u);
}

TEST_F(EnemySpawnerTest, NothingAppearsWhileTheWorldStandsStillNotEvenACatAlreadyDue) {
    ListSpawner* spawner = start(ListSpawner::create({{EnemyType::STANDARD_NORMAL, {550, 30}},
                                                      {EnemyType::STANDARD_NORMAL, {550, 70}}}),
                                 0.0f);
    run(500);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(spawner->getDistanceTravelled(), 320);

    state->scrollSpeed = 1.0f;
    // Both cats are due at 550, but only one comes in per frame, so after 230 frames the second is
    // still owed.
    run(230);
    ASSERT_EQ(spawns.size(), 1u);
    // A boss stops the world with the second cat already owed: it waits for the world to move.
    state->scrollSpeed = 0;
    run(300);
    EXPECT_EQ(spawns.size(), 1u);
    state->scrollSpeed = 1.0f;
    run(1);
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[1].y, 70);
    // The moving frame takes the edge to 551, 1 point past the distance, hence 319 and not 320.
    EXPECT_EQ(spawns[1].x, 319);
}

TEST_F(EnemySpawnerTest, ZoneOneWaveOneBringsInTwentyEightCatsBeforeItsStreetEnds) {
    Zone1Wave1EnemySpawner* spawner = Zone1Wave1EnemySpawner::create();
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->getEntryCount(), 35);
    driver.runTestLevel([&](TestLevel& level) {
        level.add(Zone1Wave1BackgroundController::create(), 0, 0, 1000);
        level.add(spawner, 0, 0);
    });
    state->scrollSpeed = 1.0f;
    const int endCallsBefore = Level::getEndLevelCalls();
    // The street's last piece stops the world and ends the wave.
    while (state->scrollSpeed != 0 && framesStepped < 5000)
        run(1);
    EXPECT_EQ(Level::getEndLevelCalls(), endCallsBefore + 1);
    // From 320 to 3569 at 1 point a frame is about 3249 frames, well inside the loop's limit of
    // 5000, which keeps a street that fails to end from hanging the test.
    EXPECT_NEAR(spawner->getDistanceTravelled(), 3569, 1);
    // The world now stands still, so the 7 entries left of the 35 must stay out however long it
    // runs.
    run(600);

    std::map<int, int> byType;
    for (const Spawn& s : spawns)
        ++byType[s.type];
    EXPECT_EQ(spawns.size(), 28u);
    EXPECT_EQ(byType, (std::map<int, int>{{EnemyType::STANDARD_NORMAL, 17},
                                          {EnemyType::STANDARD_STRONG, 8},
                                          {EnemyType::STANDARD_FAST, 3}}));
    EXPECT_TRUE(spawner->hasNextEnemy());
}

TEST_F(EnemySpawnerTest, TheHardestWaveBringsInEveryKindOfCatItLists) {
    Zone4Wave4EnemySpawner* spawner = start(Zone4Wave4EnemySpawner::create(), 1.0f);
    ASSERT_NE(spawner, nullptr);
    // A pending entry has to be waited for as well as the unread ones, or the last cat could be
    // missing from the count. The frame limit turns a stuck spawner into a failure.
    while (spawner->hasNextEnemy() || spawner->hasPendingEntry()) {
        ASSERT_LT(framesStepped, 6000);
        run(1);
    }
    EXPECT_EQ(spawns.size(), 129u);
    // Head cats bring their riders; only the scripted victims count as spawns.
    EXPECT_FALSE(driver.findAll<EnemyHeadCatHead>().empty());
    EXPECT_FALSE(driver.findAll<EnemyMechPaws>().empty());
}

TEST_F(EnemySpawnerTest, EachKindMakesItsCatAndUnknownKindsMakeAStandardCat) {
    struct Case {
        int type;
        // Held by reference because type_info cannot be copied; the objects typeid refers to last
        // for the whole program.
        const std::type_info& made;
    };
    using T = EnemyType;
    const Case cases[] = {
        {T::STANDARD_NORMAL, typeid(EnemyStandardNormal)},
        {T::STANDARD_STRONG, typeid(EnemyStandardStrong)},
        {T::STANDARD_FAST, typeid(EnemyStandardFast)},
        {T::HOVER_NORMAL, typeid(EnemyHover)},
        {T::HOVER_STRONG, typeid(EnemyHoverStrong)},
        {T::HOVER_FAST, typeid(EnemyHoverFast)},
        {T::HEADCAT_BRINDLE, typeid(EnemyHeadCatBrindle)},
        {T::HEADCAT_FIZZLEBOP, typeid(EnemyHeadCatFizzleBop)},
        {T::HEADCAT_ROLLOBASK, typeid(EnemyHeadCatRolloBask)},
        {T::HEADCAT_MOPSY9, typeid(EnemyHeadCatMopsy9)},
        {T::HEADCAT_ZUB, typeid(EnemyHeadCatZub)},
        {T::HEADCAT_FENNICK, typeid(EnemyHeadCatFennick)},
        {T::HEADCAT_NORMAL, typeid(EnemyHeadCatNormal)},
        {T::HEADCAT_STRONG, typeid(EnemyHeadCatStrong)},
        {T::HEADCAT_FAST, typeid(EnemyHeadCatFast)},
        {T::MECH_PAWS, typeid(EnemyMechPaws)},
        {T::MECH_PAWS_2, typeid(EnemyMechPaws)},
        {T::MECH_PAWS_3, typeid(EnemyMechPaws)},
        {T::RESERVED_12, typeid(EnemyStandardNormal)},
        {T::RESERVED_13, typeid(EnemyStandardNormal)},
        {20, typeid(EnemyStandardNormal)},
        {-1, typeid(EnemyStandardNormal)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LevelEnemy* cat = EnemySpawner::createEnemyFromType(c.type);
        ASSERT_NE(cat, nullptr);
        // Compares the exact dynamic type, so a subclass or base of the expected cat does not
        // pass.
        EXPECT_EQ(typeid(*cat), c.made);
    }
}

} // namespace
