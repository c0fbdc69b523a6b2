#pragma once

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"
#include "player/TomObject.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// A bare wave with Tom at his place holding the pistol, the world standing still, and the art of
// crates, powerups and cats.
class PickupTest : public ::testing::Test {
protected:
    static constexpr float tomX = 45;
    static constexpr float tomY = 50;

    void SetUp() override {
        engine::SpriteFrameCache::destroyInstance();
        for (const char* sheet : {"sprite_enemies", "sprite_ingame", "sprite_explosions",
                                  "sprite_bullets", "sprite_tom", "sprite_powerup"})
            ASSERT_TRUE(ManifestSheet::ensure(sheet)) << sheet;
        state = GameState::getInstance();
        state->hasKilledEnemy = true;
    }
    void TearDown() override { engine::SpriteFrameCache::destroyInstance(); }

    // Starts the bare wave; `build` adds what the test needs after Tom.
    void start(const std::function<void(TestLevel&)>& build = nullptr) {
        level = driver.runTestLevel([&](TestLevel& l) {
            tom = l.add(TomObject::create(), tomX, tomY, 3000);
            if (build) build(l);
        });
        // The new screen takes over on the next frame.
        driver.step();
    }

    // A crate laid in the street as a dying cat lays it.
    template <typename T> T* drop(float x, float y, int z = 2999) {
        T* crate = T::create();
        CrateBase::drop(crate, {x, y}, z);
        return crate;
    }

    // The middle of an object's collision box on screen.
    static engine::Vec2 middleOf(GameObject* object) {
        const engine::Rect& box = object->getGameSprite()->getCollisionBox();
        return object->convertToWorldSpace({box.getMidX(), box.getMidY()});
    }
    void tapMiddleOf(GameObject* object) {
        engine::Vec2 p = middleOf(object);
        driver.tap(p.x, p.y);
    }

    std::vector<CrateBase*> crates() const { return GameArea::getCurrentPickups(); }

    // Sounds played since the last clearSounds, by file name.
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> out;
        for (const engine::AudioCall& call : driver.sounds())
            if (call.kind == engine::AudioCall::Kind::EFFECT) out.emplace_back(call.file);
        return out;
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
    TestLevel* level = nullptr;
    TomObject* tom = nullptr;
};
