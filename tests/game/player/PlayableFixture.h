#pragma once

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "player/PlayableBase.h"
#include "player/TomArmObject.h"
#include "player/WeaponData.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"
#include "support/TestSheet.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// The least an arm must be for a character to hold it: it names its weapon and remembers what
// its character asked of it.
class TestArm final : public TomArmObject {
public:
    static TestArm* create(int weaponId) {
        TestArm* arm = engine::createAutoreleased<TestArm>();
        if (arm != nullptr) arm->weaponId = weaponId;
        return arm;
    }
    int getWeaponId() override { return weaponId; }
    // Holds still: these tests are about the body, not the aiming and firing of a real arm.
    void postConstruct() override {}
    void setEnabled(bool e) override { enabled = e; }
    void removeOtherArms() override { ++removeOtherArmsCalls; }

    int weaponId = 0;
    bool enabled = true;
    // Counted across arms, as the arm is gone by the time a test looks.
    static inline int removeOtherArmsCalls = 0;
};

// A character with the default (Tom's) animations and Tom's arm offsets, holding an arm for the
// equipped weapon. Either the player's character or an ally with a given id.
class TestPlayable final : public PlayableBase {
public:
    static TestPlayable* create(bool playable = true, int allyId = 0, bool withSecondArm = false) {
        TestPlayable* p = engine::createAutoreleased<TestPlayable>();
        if (p == nullptr) return nullptr;
        p->playable = playable;
        p->allyId = allyId;
        p->withSecondArm = withSecondArm;
        return p;
    }

    TomArmObject* getArmObject() override {
        return TestArm::create(GameState::getInstance()->equippedWeaponId);
    }
    WeaponData getWeaponData() override {
        return WeaponData::weaponData[GameState::getInstance()->equippedWeaponId];
    }
    std::array<engine::Vec2, 2> getArmOffsets() override { return {{{16, 28}, {6, 27}}}; }
    int getAllyId() override { return allyId; }
    bool getIsPlayable() override { return playable; }
    // Like Tom's empty right hand: a plain sprite at arm offset 1.
    void setArm() override {
        PlayableBase::setArm();
        if (!withSecondArm) return;
        secondArm = GameSprite::create();
        secondArm->setPosition(getArmOffsets()[1]);
        addChild(secondArm);
    }

    TestArm* heldArm() const { return static_cast<TestArm*>(arm); }
    GameSprite* heldSecondArm() const { return secondArm; }

private:
    bool playable = true;
    int allyId = 0;
    bool withSecondArm = false;
};

// A bare level with Tom's art (or blank frames of the right sizes), the in-game frames the
// characters use, and a player's character at Tom's place, holding the pistol.
class PlayableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forget sheets earlier tests found missing, so this one's are read.
        engine::SpriteFrameCache::destroyInstance();
        ASSERT_TRUE(TestSheet::write(
            driver.saveDir() + "/sheets", "sprite_ingame",
            {{"tapIcon", 2, 14, 18}, {"cooldownBackground", 1, 16, 16}, {"cooldown", 1, 16, 16}}));
        ASSERT_TRUE(ManifestSheet::ensure("sprite_tom"));
        TestArm::removeOtherArmsCalls = 0;
        state = GameState::getInstance();
        state->equippedWeaponId = 0;
    }
    void TearDown() override { engine::SpriteFrameCache::destroyInstance(); }

    // Builds the level; the run values are fresh by then, as in a wave, with the world
    // scrolling.
    TestPlayable* start(TestPlayable* character = TestPlayable::create()) {
        level = driver.runTestLevel([&](TestLevel& built) {
            state->scrollSpeed = 1;
            built.add(character, tomX, tomY);
        });
        return character;
    }

    // Another character in the running level, set up as the wave scene does.
    TestPlayable* spawn(TestPlayable* character, float x, float y) {
        return level->add(character, x, y);
    }

    void loadWeapon(int weapon, int inClip, int reserve) {
        state->equippedWeaponId = weapon;
        state->weaponAmmoInClip[weapon] = inClip;
        state->weaponAmmoRemaining[weapon] = reserve;
    }

    // Taps the middle of a character standing at (x, y).
    void tapCharacter(float x = tomX, float y = tomY) { driver.tap(x + 20, y + 20); }

    static constexpr float tomX = 45;
    static constexpr float tomY = 50;

    HeadlessDriver driver;
    GameState* state = nullptr;
    TestLevel* level = nullptr;
};
