#include "pickups/CooldownBar.h"

#include "framework/GameSprite.h"
#include "state/GameState.h"

#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

#include <string>

namespace {

constexpr const char* sheet = "sprite_ingame";
// Kept as strings: a bar comes on with every reload, and the longer name would be copied anew.
const std::string backgroundFrame = "cooldownBackground1";
const std::string pieFrame = "cooldown1";

// A missing frame is reported by the cache; an empty sprite keeps the bar working unseen.
engine::Sprite* frameOrEmpty(const std::string& frameName) {
    engine::Sprite* sprite = GameSprite::loadSprite(sheet, frameName);
    return sprite != nullptr ? sprite : engine::Sprite::create();
}

} // namespace

void CooldownBar::postConstruct() {
    background = frameOrEmpty(backgroundFrame);
    background->setAnchorPoint({0.5f, 0.5f});
    addChild(background, 0);

    engine::Sprite* pie = frameOrEmpty(pieFrame);
    pie->setAnchorPoint({0.5f, 0.5f});
    progress = engine::ProgressTimer::create(pie);
    progress->setType(engine::ProgressTimer::Type::RADIAL);
    progress->setAnchorPoint({0.5f, 0.5f});
    progress->setPercentage(100);
    // Mirrored, so the pie empties the other way round.
    progress->setScaleX(-1);
    addChild(progress, 1);
}

void CooldownBar::update(float dt) {
    GameState* state = GameState::getInstance();
    if (state->playerHealth <= 0) {
        finish();
        return;
    }
    // Frozen by every pause except a powerup show.
    if (state->paused && !state->powerupPlaying) return;
    remainingTime -= dt;
    if (remainingTime > 0 && state->playerHealth > 0) {
        if (progress != nullptr) progress->setPercentage(remainingTime / totalTime * 100);
        return;
    }
    // The callback may remove the bar's character (the bar stays alive until the frame ends) or
    // replace the callback, so it runs from a copy.
    std::function<void()> fn = callback;
    fn();
    finish();
}

void CooldownBar::finish() {
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    // A bar that was never added would otherwise keep firing.
    unscheduleUpdate();
    removeFromParent();
}

void CooldownBar::setTime(float seconds) {
    totalTime = seconds;
    remainingTime = seconds;
}

void CooldownBar::setCallback(std::function<void()> fn) {
    callback = fn ? std::move(fn) : nullCallback;
}

void CooldownBar::start() {
    scheduleUpdate();
}

void CooldownBar::pause() {
    unscheduleUpdate();
}

void CooldownBar::reset() {
    remainingTime = totalTime;
}

engine::Size CooldownBar::getSize() const {
    if (progress == nullptr) return {};
    return progress->getSprite()->getBoundingBox().size;
}
