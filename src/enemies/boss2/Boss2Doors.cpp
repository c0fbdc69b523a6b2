/*
 * Plays the van door's swing once per call: open and close start their animation at 12 frames a
 * second, and animationEnd stops it.
 */
#include "enemies/boss2/Boss2Doors.h"

#include "framework/GameSprite.h"

namespace {
constexpr const char* sheet = "sprite_boss2";
constexpr int doorFrames = 3;
constexpr int swingFramesPerSecond = 12;
} // namespace

Boss2Doors* Boss2Doors::create() {
    return engine::createAutoreleased<Boss2Doors>();
}

void Boss2Doors::postConstruct() {
    getGameSprite()->setSprite(sheet, "vehicleDoorOpen", doorFrames);
    // A rate of zero holds the closed door still until open is called.
    getGameSprite()->setFps(0);
}

void Boss2Doors::open() {
    getGameSprite()->setSprite(sheet, "vehicleDoorOpen", doorFrames);
    getGameSprite()->setFps(swingFramesPerSecond);
}

void Boss2Doors::close() {
    getGameSprite()->setSprite(sheet, "vehicleDoorClose", doorFrames);
    getGameSprite()->setFps(swingFramesPerSecond);
}

// The door stays as the swing left it.
void Boss2Doors::animationEnd() {
    getGameSprite()->setFps(0);
}
