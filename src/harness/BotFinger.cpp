/*
 * Sends the bot's presses to the engine as touch events, using down and where to keep a held touch
 * in order: BEGAN once, then moves, then ENDED at the last known point.
 */
#include "harness/BotFinger.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"

namespace {

void touch(engine::TouchPhase phase, engine::Vec2 at) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, at);
}

} // namespace

void BotFinger::tap(engine::Vec2 at) {
    release();
    touch(engine::TouchPhase::BEGAN, at);
    touch(engine::TouchPhase::ENDED, at);
}

void BotFinger::hold(engine::Vec2 at) {
    if (!down) {
        touch(engine::TouchPhase::BEGAN, at);
        down = true;
        heldFrames = 0;
    } else if (at.x != where.x || at.y != where.y) {
        touch(engine::TouchPhase::MOVED, at);
    }
    where = at;
}

void BotFinger::release() {
    if (!down) return;
    touch(engine::TouchPhase::ENDED, where);
    down = false;
    heldFrames = 0;
}

// Unlike hold, this sends MOVED even when the point is unchanged, and it does not start a touch.
void BotFinger::drag(engine::Vec2 at) {
    if (!down) return;
    touch(engine::TouchPhase::MOVED, at);
    where = at;
}

void BotFinger::release(engine::Vec2 at) {
    if (!down) return;
    where = at;
    // The new point goes out with ENDED itself; no MOVED is sent before it.
    release();
}

void BotFinger::tick() {
    if (down) ++heldFrames;
}
