/*
 * Flies a cat that bobs around its spawn height, holds at chargeX and hits when its charging
 * animation ends. Stopping, striking and leaving are done by LevelEnemy's helpers, which share
 * hasFired and leaveTimer with it.
 */
#include "enemies/EnemyHover.h"

#include "enemies/EnemySpriteData.h"
#include "enemies/HoverCatLaser.h"
#include "state/GameState.h"

#include <cmath>

void EnemyHover::postConstruct() {
    LevelEnemy::postConstruct();
    hasFired = false;
    leaveTimer = 0;
    leaveDelay = 0.5f;
    // Must follow the base call, which sets groundY to the spawn height; a cat spawned at y 150
    // falls to 90.
    groundY -= fallDepth;
    hoverAmplitude = 2;
    hoverOffset = 0;
    hoverStep = 0.1f;
    hoverDirection = 1;
    baseY = getPositionY();
}

void EnemyHover::step(float dt) {
    if (health > 0) {
        hoverOffset += hoverDirection * hoverStep;
        // The fraction is cut off before comparing, so with amplitude 2 the bob turns near 3, not
        // at 2.
        if (std::fabs(std::trunc(hoverOffset)) > hoverAmplitude) hoverDirection = -hoverDirection;
        setPositionY(baseY + hoverOffset);
        leaveAfterStrike(hasFired, leaveTimer, leaveDelay, dt);
    }
    LevelEnemy::step(dt);
}

void EnemyHover::attack() {
    GameState* game = GameState::getInstance();
    float holdSpeed = game->scrollSpeed;
    // During a boss fight the step subtracts bossScrollSpeed instead of scrollSpeed, so the hold
    // speed is chosen separately.
    if (game->bossActive) holdSpeed = game->scrollSpeed == 0 ? 0.0f : -1.0f;
    stopToStrike(chargeX, holdSpeed, hasFired);
}

void EnemyHover::animationEnd() {
    LevelEnemy::animationEnd();
    // The charge completing is the hit; the beam only shows it.
    if (!landStrike(hasFired, getStationaryAnimation())) return;
    if (HoverCatLaser* laser = HoverCatLaser::create()) {
        laser->setPosition(laserOffset);
        addChild(laser);
        laser->postConstruct();
    }
}

void EnemyHover::setStats() {
    health = 300;
    walkSpeed = 0.3f;
    damage = 20;
    moneyValue = 10;
}

SpriteData EnemyHover::getWalkAnimation() {
    return EnemySpriteData::hoverNormalMove;
}
SpriteData EnemyHover::getAttackAnimation() {
    return EnemySpriteData::hoverNormalCharging;
}
SpriteData EnemyHover::getDeathAnimation() {
    return EnemySpriteData::hoverNormalDeath;
}
SpriteData EnemyHover::getStationaryAnimation() {
    return EnemySpriteData::hoverNormalStationary;
}
