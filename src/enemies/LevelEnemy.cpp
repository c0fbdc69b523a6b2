/*
 * Drives an enemy through alive, dead and exploding. Each step takes hits, attacks or lets the
 * body fall, then moves it against the scroll. setState applies what entering a state brings, and
 * the end of the explosion animation removes the enemy. Enemies that stop to strike call
 * stopToStrike from attack, landStrike from animationEnd and leaveAfterStrike from step; these
 * three share attackStarted and damageDealt with the plain attack.
 */
#include "enemies/LevelEnemy.h"

#include "enemies/EnemyType.h"
#include "events/GameEvents.h"
#include "framework/GameSprite.h"
#include "level/Level.h"
#include "pickups/CrateBase.h"
#include "pickups/PickupConfig.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include <cstdlib>

namespace {

constexpr const char* explodeKey = "explode";
constexpr float walkStartX = 70;
constexpr float walkDamageX = 50;
constexpr float defaultExplodeDelay = 0.5f;
constexpr float knockBackX = 3;
constexpr float knockBackY = 4;
constexpr engine::Rect aliveCollisionBox{0, 0, 32, 32};
constexpr engine::Vec2 explosionOrigin{20, 0};
constexpr int explosionFrames = 9;
constexpr int explosionFramesPerSecond = 12;
constexpr float tapIconLift = 2;

bool isMech(int type) {
    return type == EnemyType::MECH_PAWS || type == EnemyType::MECH_PAWS_2 ||
           type == EnemyType::MECH_PAWS_3;
}

} // namespace

void LevelEnemy::postConstruct() {
    Enemy::postConstruct();
    // The spawn height becomes the ground, so the position must be set before this call.
    groundY = getPositionY();
    gravity = gravityPull;
    setState(STATE_ALIVE);
    // The hint only teaches the first kill: cats that come on after it never show one, so they
    // are spared making it.
    if (GameState::getInstance()->hasKilledEnemy) return;
    // tapIcon stays null for cats made after the first kill, hence the null checks elsewhere.
    tapIcon = GameSprite::create();
    tapIcon->setSprite("sprite_ingame", "tapIcon", 2);
    tapIcon->setAnchorPoint({0.5f, 0});
    tapIcon->setVisible(false);
    addChild(tapIcon);
}

void LevelEnemy::step(float) {
    GameState* game = GameState::getInstance();
    if (state == STATE_ALIVE) {
        hitBullets.take(this, [this](int strength) { dealDamage(strength); });
        // A powerup kill has already sent the cat to its explosion.
        if (health <= 0 && state == STATE_ALIVE) setState(STATE_DEAD);
        // A cat that has just died makes no more moves; its body is knocked back instead.
        if (state == STATE_ALIVE) attack();
        // Returns at once so that a removed cat is not moved.
        if (getPositionX() < leaveX) {
            removeFromArea();
            return;
        }
    } else if (state == STATE_DEAD) {
        flashOff();
        verticalSpeed -= gravity;
        // Gravity makes the speed negative again after each landing, so this block runs on every
        // step the body lies there; the exploding flag and the schedule check keep it from
        // starting the explosion again.
        if (getPositionY() <= groundY && verticalSpeed < 0) {
            setPositionY(groundY);
            horizontalSpeed = 0;
            verticalSpeed = 0;
            if (!exploding && !isScheduled(explodeKey)) {
                float delay = getExplodeDelay();
                if (delay != 0) {
                    scheduleOnce([this](float dt) { explode(dt); }, delay, explodeKey);
                } else {
                    exploding = true;
                    setState(STATE_EXPLODING);
                }
            }
        }
    } else if (state == STATE_EXPLODING) {
        flashOff();
    }

    // The last match wins: mechs use their own scroll in every state, others the boss scroll only
    // while alive.
    float scroll = game->scrollSpeed;
    if (state == STATE_ALIVE && game->bossActive) scroll = bossScrollSpeed;
    if (isMech(getEnemyType())) scroll = mechScrollSpeed;
    engine::Vec2 p = getPosition();
    // Speeds are per step and not scaled by dt. With a scroll of 0.5, a body knocked back at 3
    // moves 2.5 to the right; a horizontalSpeed equal to the scroll holds a cat still.
    setPosition(p.x + horizontalSpeed - scroll, p.y + verticalSpeed);

    if (tapIcon == nullptr) return;
    if (!game->hasKilledEnemy) {
        engine::Rect box = getGameSprite()->getBoundingBox();
        tapIcon->setPosition(box.size.width / 2, box.size.height / 2 + tapIconLift);
        tapIcon->setVisible(true);
    } else if (tapIcon->isVisible()) {
        // The hint teaches the first kill; the cats already on the street drop it with that kill.
        tapIcon->setVisible(false);
    }
}

void LevelEnemy::explode(float) {
    if (exploding) return;
    exploding = true;
    setState(STATE_EXPLODING);
}

// Updates and the animation callback are stopped first, so neither reaches the cat once it has
// left its parent.
void LevelEnemy::removeFromArea() {
    unscheduleUpdate();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}

// The explosion's 9 frames at 12 per second keep the cat on screen for 0.75 seconds before it is
// removed.
void LevelEnemy::animationEnd() {
    if (state == STATE_EXPLODING) {
        removeFromArea();
    } else if (state == STATE_DEAD) {
        getGameSprite()->setFps(0);
    }
}

void LevelEnemy::dealDamage(int amount) {
    Enemy::dealDamage(amount);
    // While a powerup plays, a killed cat skips the knock-back and the lying body. The state test
    // keeps further hits from restarting the explosion.
    if (health <= 0 && GameState::getInstance()->powerupPlaying && state != STATE_EXPLODING)
        setState(STATE_EXPLODING);
}

// Entering STATE_DEAD pays and counts the kill each time, so it must happen once per death.
void LevelEnemy::setState(int s) {
    state = s;
    GameSprite* sprite = getGameSprite();
    GameState* game = GameState::getInstance();
    switch (s) {
    case STATE_DEAD:
        Level::giveMoney(moneyValue);
        playDeathSound();
        sprite->setSprite(getDeathAnimation());
        sprite->setFps(deathFramesPerSecond);
        horizontalSpeed = knockBackX;
        verticalSpeed = knockBackY;
        countKill(moneyValue);
        // Other cats read this flag in their own step and hide their hints.
        game->hasKilledEnemy = true;
        if (tapIcon != nullptr) tapIcon->setVisible(false);
        break;
    case STATE_EXPLODING:
        sprite->setSprite("sprite_explosions", "explosionA", explosionFrames);
        sprite->setOrigin(explosionOrigin);
        sprite->setFps(explosionFramesPerSecond);
        Audio::playExplosion("sfx_explode1.m4a");
        horizontalSpeed = 0;
        verticalSpeed = 0;
        // The drop chance is asked only for kinds that allow pickups. The crate goes one layer
        // below the cat, at the place where it blew up.
        if (getSpawnsPickupUponDeath() && PickupConfig::doSpawnPickup())
            CrateBase::drop(PickupConfig::getRandomPickupCrate(), getPosition(),
                            getLocalZOrder() - 1);
        break;
    case STATE_ALIVE:
        sprite->setSprite(getWalkAnimation());
        sprite->setCollisionBox(aliveCollisionBox);
        verticalSpeed = 0;
        break;
    default:
        break;
    }
}

float LevelEnemy::getExplodeDelay() {
    return defaultExplodeDelay;
}

// Each flag lets its part happen once. With the default distances the animation starts below x 70
// and the damage lands below 50; a cat first seen at 40 does both in one step.
void LevelEnemy::attack() {
    float x = getPositionX();
    if (!attackStarted && x < getAttackAnimationStartDistance()) {
        attackStarted = true;
        getGameSprite()->setSprite(getAttackAnimation());
    }
    if (!damageDealt && x < getAttackDealDamageDistance()) {
        damageDealt = true;
        dealDamageToPlayer(static_cast<int>(damage));
    }
}

// holdSpeed should equal the scroll the step subtracts if the cat is to stand still. damageDealt
// also blocks this, so a cat that is leaving does not stop again.
void LevelEnemy::stopToStrike(float stopX, float holdSpeed, bool struck) {
    if (attackStarted || damageDealt || getPositionX() > stopX) return;
    horizontalSpeed = holdSpeed;
    attackStarted = true;
    if (!struck) getGameSprite()->setSprite(getAttackAnimation());
}

// Returns true only for the animation end that lands the hit. Later ends put the stationary sprite
// back and return false, until damageDealt marks the cat as leaving.
bool LevelEnemy::landStrike(bool& struck, const SpriteData& stationary) {
    if (!attackStarted || damageDealt || health <= 0) return false;
    getGameSprite()->setSprite(stationary);
    if (struck) return false;
    struck = true;
    dealDamageToPlayer();
    return true;
}

// Here damageDealt means that the cat has begun to leave, not that Tom was hurt. With a delay of
// 0.5 and steps of 0.2 the timer reads 0.2, 0.4, 0.6, and the cat leaves on the third.
void LevelEnemy::leaveAfterStrike(bool struck, float& timer, float delay, float dt) {
    // Only a living cat leaves; a dead one has health 0 or less in every state.
    if (health <= 0 || damageDealt || !struck) return;
    timer += dt;
    if (timer < delay) return;
    damageDealt = true;
    getGameSprite()->setSprite(getWalkAnimation());
    horizontalSpeed = -walkSpeed;
}

void LevelEnemy::countKill(int money) {
    EnemyType::Value type = getEnemyType();
    Level::enemyKilled(type);
    GameEvents::kill(EnemyType::name(type), Level::killKind(type), money,
                     GameState::getInstance()->gameMode == GameState::MODE_SURVIVAL);
}

float LevelEnemy::getAttackAnimationStartDistance() {
    return walkStartX;
}
float LevelEnemy::getAttackDealDamageDistance() {
    return walkDamageX;
}
bool LevelEnemy::getSpawnsPickupUponDeath() {
    return true;
}

void LevelEnemy::playDeathSound() {
    // lrand48 stays below 2 to the power 31, so r runs from 0 up to but not including 1, and the
    // three sounds get nearly equal shares.
    double r = static_cast<double>(lrand48()) / 2147483648.0;
    if (r <= 0.33)
        Audio::playEnemy("sfx_cat_die1.m4a");
    else if (r <= 0.66)
        Audio::playEnemy("sfx_cat_die2.m4a");
    else
        Audio::playEnemy("sfx_cat_die3.m4a");
}
