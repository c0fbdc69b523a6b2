#pragma once

#include "support/HeadlessDriver.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MainMenu.h"
#include "menus/ModeSelectScene.h"
#include "state/GameState.h"

#include "engine/Menu.h"

#include <gtest/gtest.h>

#include <string>

// Taps a button or a menu item where a player would: the middle of what it shows.
inline void tapButton(HeadlessDriver& driver, const Button* button) {
    const engine::Rect& box = button->getGameSprite()->getCollisionBox();
    engine::Vec2 at = button->convertToWorldSpace({box.getMidX(), box.getMidY()});
    driver.tap(at.x, at.y);
}

inline void tapItem(HeadlessDriver& driver, const engine::MenuItemImage* item) {
    engine::Size size = item->getContentSize();
    engine::Vec2 at = item->convertToWorldSpace({size.width / 2, size.height / 2});
    driver.tap(at.x, at.y);
}

// The class-wide menu state a new process starts with.
inline void resetMenuStatics() {
    ModeSelectScene::playedSplash = true;
    ModeSelectScene::fromOptions = false;
    MainMenu::setDoTransition(true);
    KMenu::prevMenuType = KMenu::KMENU_CAREER;
}

// The layer of the running screen, if it is a T.
template <typename T> T* runningScreen(const HeadlessDriver& driver) {
    return driver.scene() != nullptr ? dynamic_cast<T*>(driver.scene()->getChildByTag(0)) : nullptr;
}

// A fresh process and a fresh game, for the tests that drive the menus.
class MenuFixture : public ::testing::Test {
protected:
    HeadlessDriver driver;
    GameState* state = nullptr;

    void SetUp() override {
        resetMenuStatics();
        state = GameState::getInstance();
    }
};

// Steps until `done` holds, at most `limit` frames; whether it came to hold.
template <typename Done> bool stepUntil(HeadlessDriver& driver, Done done, int limit = 1200) {
    for (int i = 0; i < limit && !done(); ++i)
        driver.step();
    return done();
}
