#pragma once

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "support/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// Taps the middle of an object's collision box, in screen points.
inline void tapMiddleOf(HeadlessDriver& driver, GameObject* object) {
    engine::Size size = object->getGameSprite()->getCollisionBox().size;
    engine::Vec2 p = object->convertToWorldSpace({size.width / 2, size.height / 2});
    driver.tap(p.x, p.y);
}

// Renders the running screen to screenshots/<name>.png in the build folder, for a look by eye.
inline void saveScreenshot(HeadlessDriver& driver, const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::path(PURRZAP_ASSET_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    std::string file = (dir / (name + ".png")).string();
    std::filesystem::remove(file);
    EXPECT_TRUE(driver.screenshot(file)) << file;
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
}
