/*
 * Supplies what the bosses share. GameState's bossHealth is the real health; the inherited health
 * is a copy, refreshed on each hit so that the base class can decide about the flash.
 */
#include "enemies/BossEnemy.h"

#include "enemies/BossDialogueManager.h"
#include "enemies/BossLineSet.h"
#include "enemies/LevelEnemy.h"
#include "framework/GameArea.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "state/GameState.h"

#include <cstdlib>

void BossEnemy::setStats() {
    health = 100;
    walkSpeed = 0;
}

void BossEnemy::dealDamage(int amount) {
    GameState* game = GameState::getInstance();
    // Loaded before the subtraction, so both values end equal: 100 and a hit of 30 leave 70 in
    // each.
    health = static_cast<float>(game->bossHealth);
    game->bossHealth -= amount;
    Enemy::dealDamage(amount);
    BossDialogueManager::getInstance()->playDialogue(hurtLines().pick());
}

float BossEnemy::random01() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}

void BossEnemy::bringInCat(int type, engine::Vec2 at) {
    GameArea* area = GameArea::getCurrentGameArea();
    LevelEnemy* cat = area != nullptr ? EnemySpawner::createEnemyFromType(type) : nullptr;
    if (cat == nullptr) return;
    // Placed and parented before postConstruct, because Enemy::postConstruct takes the draw order
    // from the height and needs a parent to apply it.
    cat->setPosition(at);
    area->addChild(cat);
    cat->postConstruct();
    EnemySpawner::notifySpawn(type, at);
}

void BossEnemy::setBossHealth(int full) {
    GameState* game = GameState::getInstance();
    game->bossHealth = full;
    game->bossMaxHealth = full;
}

void BossEnemy::endWaveOnce() {
    if (waveEnded) return;
    waveEnded = true;
    Level::endLevel();
}
