#pragma once

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "hud/AchievementUnlockedNotification.h"
#include "hud/HealthBar.h"
#include "hud/ReloadNotification.h"
#include "state/Audio.h"
#include "state/GameState.h"
#include "support/HeadlessDriver.h"
#include "support/ManifestSheet.h"
#include "support/TestLevel.h"

#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A fresh game on a bare level, with the in-game art loaded (or stood in for by blank frames of
// the right sizes).
class HudTest : public ::testing::Test {
protected:
    explicit HudTest(engine::Size frameSize = {1920, 1080})
        : driver(HeadlessDriver::Options{frameSize, true}) {}

    void SetUp() override {
        GameState::destroyInstance();
        state = GameState::getInstance();
        ReloadNotification::reset();
        ASSERT_TRUE(ManifestSheet::ensure("sprite_ingame"));
        ASSERT_TRUE(ManifestSheet::ensure("menu_weaponSelect_ui"));
    }

    float visibleHeight() const { return engine::Director::getInstance()->getVisibleSize().height; }

    // The special weapon of the run in hand, with its clip and reserve.
    void arm(int weapon, int inClip, int reserve) {
        state->runWeaponId = weapon;
        state->equippedWeaponId = weapon;
        state->weaponAmmoInClip[weapon] = inClip;
        state->weaponAmmoRemaining[weapon] = reserve;
    }

    // Adds the bar as a wave does: hanging from the top-left corner, above the play area.
    static HealthBar* addHealthBar(TestLevel& level) {
        HealthBar* bar = HealthBar::create();
        bar->getGameSprite()->setAnchorPoint({0, 1});
        bar->setPosition(0, engine::Director::getInstance()->getVisibleSize().height);
        level.addChild(bar, 5000);
        bar->postConstruct();
        return bar;
    }

    // Whether `sprite` shows frame `name` of the cache.
    static bool shows(GameSprite* sprite, const std::string& name) {
        return sprite->engine::Sprite::getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    }

    // The dialogue lines played so far, in order.
    std::vector<std::string> dialogue() const {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : driver.sounds()) {
            EXPECT_FLOAT_EQ(call.gain, Audio::masterVolume * Audio::dialogueBaseVolume)
                << call.file << " is not played as dialogue";
            files.emplace_back(call.file);
        }
        return files;
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
};
