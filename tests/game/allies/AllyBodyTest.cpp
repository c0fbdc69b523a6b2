// The characters' bodies and their own arms: the looks of each damage stage, each one played as
// the player's character, the factory, and the escorts in a real wave.
#include "game/allies/AllyFixture.h"

#include "enemies/EnemyStandardNormal.h"
#include "harness/AutoPlayer.h"
#include "level/LevelSceneFactory.h"
#include "support/CountingAllocator.h"

namespace {

// Frame `base` followed by the number (from 1) of the frame the sprite is on.
std::string frameOf(const std::string& base, GameSprite* sprite) {
    // The frame index counts from 0 and the frame names from 1, so a sprite on index 0 of
    // "grushaWalk" is expected to show "grushaWalk1".
    return base + std::to_string(sprite->getFrameIndex() + 1);
}

// Each row starts the character afresh and reads two looks at one health: walking while the world
// scrolls, then standing once the scroll stops.
TEST_F(AllyTest, TheCharactersWithoutAFullSetOfDamageFramesBorrowTheirNeighbours) {
    struct Case {
        int id;
        int health;
        const char* walk;
        const char* stand;
        // Length of the standing animation. It is 8 for the psychic, who stands in the whole walk
        // strip, but 1 for the renegade, who stands in a single frame of his.
        int standFrames;
    };
    // The healths show where the stages fall: character 7 still looks unhurt at 60, wears Damage1
    // at 40 and Damage2 at 20. Walk and stand can borrow differently, as character 3 does at 20,
    // with Damage2 walking and Damage3 standing.
    const Case cases[] = {
        {3, 100, "grushaWalk", "grushaStationary", 1},
        {3, 20, "grushaWalkDamage2", "grushaStationaryDamage3", 1},
        {7, 100, "hugbotWalk", "hugbotStationary", 1},
        {7, 60, "hugbotWalk", "hugbotStationary", 1},
        {7, 40, "hugbotWalkDamage1", "hugbotStationaryDamage1", 1},
        {7, 20, "hugbotWalkDamage2", "hugbotStationaryDamage2", 1},
        {1, 100, "renegadeWalk", "renegadeWalk", 1},
        {1, 20, "renegadeWalk", "renegadeWalk", 1},
        {8, 100, "psychicWalk", "psychicWalk", 8},
        {8, 20, "psychicWalk", "psychicWalk", 8},
        {10, 60, "mrsJohnsonWalkDamage1", "mrsJohnsonStationaryDamage1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.health));
        PlayableBase* body = startAsPlayer(c.id);
        GameSprite* sprite = body->getGameSprite();
        state->playerHealth = c.health;
        state->scrollSpeed = 1;
        run(5);
        ASSERT_EQ(body->getState(), PlayableBase::STATE_WALKING);
        // The expected name is built from the sprite's own current index, so this checks which
        // strip is playing and not how far it has got.
        EXPECT_EQ(HeadlessDriver::shownFrame(sprite), frameOf(c.walk, sprite));
        EXPECT_EQ(sprite->getNumberOfFrames(), 8);
        state->scrollSpeed = 0;
        run(1);
        ASSERT_EQ(body->getState(), PlayableBase::STATE_STANDING);
        EXPECT_EQ(HeadlessDriver::shownFrame(sprite), frameOf(c.stand, sprite));
        EXPECT_EQ(sprite->getNumberOfFrames(), c.standFrames);
        // The game state outlives the row and SetUp leaves the health alone, so it is put back
        // here for whatever runs next.
        state->playerHealth = GameState::PLAYER_MAX_HEALTH;
    }
}

// At 60 steps a second the finger is down for 30 steps. A gun firing every 0.2 s needs 12 steps
// between rounds, which leaves room for three, the count expected of characters 6 and 7. The 40
// steps after the release still log projectiles that leave late.
TEST_F(AllyTest, EachCharacterPlayedByThePlayerFiresItsOwnWeaponFromTheFinger) {
    struct Case {
        int id;
        const char* kind;
        // The exact count, except for character 3, for whom it is only the least that must appear.
        int projectiles;
        bool penetrating;
    };
    // Held for half a second in front of the character, then let go. Grusha's minigun fires
    // every 0.05 s, the other automatic guns every 0.2 s.
    const Case cases[] = {
        {1, "round", 6, false},    {2, "round", 1, true}, {3, "round", 8, false},
        {4, "grenade", 1, false},  {5, "round", 1, true}, {6, "round", 3, false},
        {7, "round", 3, false},    {8, "round", 1, true}, {9, "rocket", 1, false},
        {10, "cleaver", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting another character does not empty the log, so the last one's shots have to go
        // first.
        shots.clear();
        PlayableBase* player = startAsPlayer(c.id);
        EXPECT_TRUE(player->getIsPlayable());
        driver.press(220, 110);
        run(30);
        driver.release(220, 110);
        run(40);
        // Stops the test if too few shots came, which also makes the shots[0] reads below valid.
        ASSERT_GE(static_cast<int>(shots.size()), c.projectiles);
        if (c.id != 3) {
            EXPECT_EQ(static_cast<int>(shots.size()), c.projectiles);
        }
        for (const AllyShot& s : shots) {
            EXPECT_EQ(s.kind, c.kind);
            EXPECT_EQ(s.penetrating, c.penetrating);
        }
        if (c.id == 8) {
            EXPECT_GT(shots[0].strength, 20) << "the orb carries its charge";
        }
        if (c.id == 9) {
            EXPECT_NEAR(shots[0].target.x, 220, 0.01) << "the rocket heads for the finger";
        }
    }
}

TEST_F(AllyTest, TomAndHisEscortsWalkingAndLookingForCatsBuildNothingOnTheHeap) {
    for (int id : {2, 3, 6, 10}) {
        SCOPED_TRACE(id);
        startWithEscort(id);
        // Just out of reach, so the escort looks it over every step without firing.
        cat(305, 60);
        state->scrollSpeed = 1;
        run(60);
        // A change of damage stage is allowed its look-up; the steps after it are not.
        state->playerHealth = 60;
        run(2);
        // Steps the driver directly, because run() would also scan, and the list of projectiles
        // that builds would be counted as the game's own allocations.
        EXPECT_EQ(countAllocations([&] { driver.step(60); }), 0);
        state->playerHealth = GameState::PLAYER_MAX_HEALTH;
    }
}

TEST(AllyFactoryTest, MakesTomAndTheTenAlliesByIdAndNothingElse) {
    HeadlessDriver driver;
    EXPECT_NE(dynamic_cast<TomObject*>(AllyFactory::getPlayableFromId(0)), nullptr);
    for (int id = 1; id <= 10; ++id) {
        PlayableBase* playable = AllyFactory::getPlayableFromId(id);
        PlayableBase* support = AllyFactory::getSupportFromId(id);
        ASSERT_NE(playable, nullptr) << id;
        ASSERT_NE(support, nullptr) << id;
        EXPECT_EQ(playable->getAllyId(), id);
        EXPECT_EQ(support->getAllyId(), id);
        EXPECT_TRUE(playable->getIsPlayable());
        EXPECT_FALSE(support->getIsPlayable());
        // Ties the two tables together: the weapon the character carries must be the one its row
        // in allyData names.
        EXPECT_EQ(playable->getWeaponData().bulletStrength,
                  WeaponData::weaponData[AllyData::allyData[id].weaponId].bulletStrength);
    }
    for (int id : {-1, 11, 99}) {
        EXPECT_EQ(AllyFactory::getPlayableFromId(id), nullptr) << id;
        EXPECT_EQ(AllyFactory::getSupportFromId(id), nullptr) << id;
    }

    // In mode 0 the weapon is Tom's selected one. In mode 1 a survival character brings its own,
    // so 8 gives weapon 17, while character 0 falls back to the weapon selected for survival.
    GameState* state = GameState::getInstance();
    state->gameMode = 0;
    state->tomSelectedWeaponId = 3;
    EXPECT_EQ(AllyFactory::getWeaponIdToPlayWith(), 3);
    state->gameMode = 1;
    state->survivalCharacterId = 8;
    EXPECT_EQ(AllyFactory::getWeaponIdToPlayWith(), 17);
    state->survivalCharacterId = 0;
    state->survivalSelectedWeaponId = 5;
    EXPECT_EQ(AllyFactory::getWeaponIdToPlayWith(), 5);
    state->gameMode = 0;
}

// --- In a real wave ----------------------------------------------------------------------------

class EscortWaveTest : public ::testing::Test {
protected:
    // The escorts are chosen in the shared state before the screen starts, with -1 for an empty
    // place. The pointers returned are not retained, so use them before starting another wave.
    std::vector<PlayableBase*> startWave(int heavy, int light) {
        GameState* state = GameState::getInstance();
        state->selectedAllyHeavy = heavy;
        state->selectedAllyLight = light;
        EXPECT_TRUE(driver.startScreen("wave:1-1"));
        driver.step(2);
        return GameArea::childrenOfKind<PlayableBase>();
    }
    // Empties both places again so that no escort walks into a later test's wave.
    void TearDown() override {
        GameState::getInstance()->selectedAllyHeavy = -1;
        GameState::getInstance()->selectedAllyLight = -1;
    }
    HeadlessDriver driver;
};

TEST_F(EscortWaveTest, TheHiredEscortsWalkBesideTomAtTheirPlaces) {
    struct Case {
        int heavy, light;
        size_t party;
    };
    const Case cases[] = {{-1, -1, 1}, {2, -1, 2}, {-1, 6, 2}, {2, 6, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heavy) + "/" + std::to_string(c.light));
        std::vector<PlayableBase*> party = startWave(c.heavy, c.light);
        ASSERT_EQ(party.size(), c.party);
        for (PlayableBase* p : party) {
            if (p->getIsPlayable()) continue;
            bool heavy = p->getAllyId() == c.heavy;
            engine::Vec2 at = VisualConstants::tomPosition +
                              (heavy ? VisualConstants::heavyOffset : VisualConstants::lightOffset);
            // The party walks with the scroll from the start.
            EXPECT_NEAR(p->getPositionY(), at.y, 0.01);
            // A smaller y gives a higher order: 2960 at y 40 against 2940 at y 60.
            EXPECT_EQ(p->getLocalZOrder(), static_cast<int>(3000 - at.y));
        }
    }
}

TEST_F(EscortWaveTest, DirkStandsTwentyPointsFurtherBack) {
    std::vector<PlayableBase*> party = startWave(9, -1);
    ASSERT_EQ(party.size(), 2u);
    // Tells Dirk from Tom by who is playable, so the order in which the area lists its children
    // does not matter.
    PlayableBase* dirk = party[0]->getIsPlayable() ? party[1] : party[0];
    EXPECT_NEAR(dirk->getPositionX(),
                VisualConstants::tomPosition.x + VisualConstants::heavyOffset.x - 20, 0.01);
}

TEST_F(EscortWaveTest, TheBotCallsOnAReadyHeavyAllyOnlyWhenThreeCatsAreAbout) {
    for (int cats : {2, 3}) {
        SCOPED_TRACE(cats);
        std::vector<PlayableBase*> party = startWave(2, -1);
        GameState* state = GameState::getInstance();
        // This flag is the result read at the end, and it lives in the shared state, so it must
        // start out false for both counts.
        state->hasActivatedHeavyAlly = false;
        state->waveInProgress = true;
        state->weaponAmmoInClip[0] = 7;
        for (int i = 0; i < cats; ++i) {
            EnemyStandardNormal* cat = EnemyStandardNormal::create();
            // Spreads the cats out: (250, 40), (270, 50) and, in the second round, (290, 60).
            cat->setPosition(250 + 20 * i, 40 + 10 * i);
            GameArea::getCurrentGameArea()->addChild(cat, 3000);
            cat->postConstruct();
        }
        AutoPlayer bot;
        for (int i = 0; i < 30; ++i) {
            // The bot acts before the step, so what it does can count in that same frame.
            bot.beforeFrame();
            driver.step();
        }
        EXPECT_EQ(state->hasActivatedHeavyAlly, cats >= 3);
    }
}

} // namespace
