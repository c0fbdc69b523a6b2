/*
 * Shields the boss once the fight is on: each step an active orb takes the bullets that reach it,
 * and when its health runs out it hides, counts up the respawn time and comes back at full health.
 */
#include "enemies/boss3/Orb.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "state/GameState.h"

Orb* Orb::create() {
    return engine::createAutoreleased<Orb>();
}

bool Orb::init() {
    if (!Enemy::init()) return false;
    health = baseHealth;
    orbState = STATE_PASSIVE;
    getGameSprite()->setSprite("sprite_boss3", "orb", 8);
    waitingForBoss = true;
    scheduleUpdate();
    return true;
}

void Orb::setStats() {
    health = baseHealth;
    damage = 10;
    respawnTimer = 0;
}

void Orb::step(float dt) {
    if (waitingForBoss && GameState::getInstance()->bossActive) {
        orbState = STATE_ACTIVE;
        waitingForBoss = false;
    }
    if (orbState == STATE_ACTIVE) {
        // The ring is carried by the boss; the shots fly in the area.
        hits.forEachHitAmong(GameArea::getCurrentGameArea(), this, [this](Bullet& bullet) {
            dealDamage(bullet.getStrength());
            bullet.impact(nullptr);
        });
        if (health <= 0) {
            orbState = STATE_PASSIVE;
            setVisible(false);
        }
    }
    // Being hidden is what marks an orb as knocked out. One still waiting for the fight is passive
    // but visible, so it leaves here without running the timer.
    if (isVisible()) return;
    respawnTimer += dt;
    if (respawnTimer < respawnTime) return;
    respawnTimer = 0;
    health = baseHealth;
    setVisible(true);
    orbState = STATE_ACTIVE;
}
