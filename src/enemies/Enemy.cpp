/*
 * Runs the life enemies share: postConstruct takes the stats and starts the updates, and each
 * update runs the flash timer and then the subclass's step. dealDamage only lowers health and
 * switches the flash; acting on a death is left to the subclasses.
 */
#include "enemies/Enemy.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"

namespace {

// Lower on screen draws in front.
constexpr float zOrderBase = 3000;

constexpr engine::Color3B hitColor{255, 0, 0};
constexpr engine::Color3B normalColor{255, 255, 255};

// The player's character in the current area; the first character there if none claims it.
PlayableBase* findPlayer() {
    const std::vector<PlayableBase*>& characters = GameArea::partyInPlay();
    for (PlayableBase* character : characters)
        if (character->getIsPlayable()) return character;
    return characters.empty() ? nullptr : characters.front();
}

} // namespace

void Enemy::postConstruct() {
    // Must come first, since the speed below is taken from walkSpeed.
    setStats();
    static const std::string explosions = "sprite_explosions";
    GameSprite::cacheSprites(explosions);
    horizontalSpeed = -walkSpeed;
    verticalSpeed = 0;
    // An enemy at height 100 gets 2900 and draws in front of one at 200, which gets 2800.
    if (getParent() != nullptr)
        getParent()->reorderChild(this, static_cast<int>(zOrderBase - getPositionY()));
    scheduleUpdate();
}

void Enemy::update(float dt) {
    if (GameState::getInstance()->paused) return;
    runHitFlash(dt);
    step(dt);
}

void Enemy::runHitFlash(float dt) {
    // With a dt of 0.02 the timer reaches 0.06 after three updates, and the fourth restores the
    // normal colour.
    if (flashing && flashTimer < flashTime) {
        flashTimer += dt;
        flashOn();
    } else {
        flashTimer = 0;
        flashOff();
    }
}

float Enemy::getHorizontalSpeed() {
    return horizontalSpeed;
}

bool Enemy::isAlive() {
    return true;
}

void Enemy::dealDamage(int amount) {
    health -= static_cast<float>(amount);
    // A hit during a flash does not restart the timer, so steady fire blinks instead of staying
    // red. A fatal hit starts no flash and ends a running one.
    if (health > 0 && !flashing) flashOn();
    if (health <= 0 && flashing) flashOff();
}

void Enemy::flashOn() {
    getGameSprite()->setColor(hitColor);
    flashing = true;
}

void Enemy::flashOff() {
    getGameSprite()->setColor(normalColor);
    flashing = false;
    flashTimer = 0;
}

void Enemy::dealDamageToPlayer() {
    dealDamageToPlayer(static_cast<int>(damage));
}

void Enemy::dealDamageToPlayer(int amount) {
    // Every character shares the one health value; any of them can take the hit.
    if (PlayableBase* player = findPlayer()) player->dealDamage(amount);
}
