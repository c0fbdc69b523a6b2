/*
 * Runs a victim that carries a head cat and ends in one of two ways. If the victim's health runs
 * out, it takes the rider with it and explodes; if the rider is shot off first, the rider calls
 * save, which pays out and puts a saved figure in the victim's place. Victim and rider point at
 * each other, so whichever leaves first has to clear the link.
 */
#include "enemies/EnemyHeadCatZombie.h"

#include "enemies/EnemyHeadCatHead.h"
#include "enemies/EnemyHeadCatZombieSaved.h"
#include "enemies/EnemySpriteData.h"
#include "enemies/EnemyType.h"
#include "enemies/HeadCatDialogueManager.h"
#include "level/EnemySpawner.h"
#include "state/AchievementManager.h"
#include "state/GameState.h"
#include "state/Saturating.h"

namespace {
constexpr engine::Vec2 headOffset{9, 32};
constexpr int moneyOnSave = 50;
} // namespace

void EnemyHeadCatZombie::postConstruct() {
    LevelEnemy::postConstruct();
    engine::Node* parent = getParent();
    if (parent != nullptr) {
        auto* made =
            dynamic_cast<EnemyHeadCatHead*>(EnemySpawner::createEnemyFromType(getHeadCatType()));
        // If the factory yields no rider, the victim walks without one.
        if (made != nullptr) {
            rider = made;
            engine::Vec2 offset = getHeadOffset();
            rider->setPosition(getPosition() + offset);
            parent->addChild(rider);
            rider->setHeadCatZombie(this);
            rider->postConstruct();
            // Comes after postConstruct, which sorts the rider by height, so that it ends up just
            // in front of its victim.
            parent->reorderChild(rider, getLocalZOrder() + 1);
            // Needs the base height that the rider's postConstruct records; with the default
            // offset the body lands 32 below it.
            rider->setDistanceFromGround(offset.y);
        }
    }
    HeadCatDialogueManager::getInstance()->playZombie(getEnemyType());
}

void EnemyHeadCatZombie::step(float dt) {
    if (rider != nullptr) rider->setPosition(getPosition() + getHeadOffset());
    if (health <= 0) killRider();
    // The state test keeps a victim that is already exploding from being counted as killed again.
    if (health <= 0 && state != STATE_EXPLODING) die();
    LevelEnemy::step(dt);
    // Walked off the street: the rider goes with it.
    if (getParent() == nullptr && rider != nullptr) {
        // The rider must not keep a pointer to a victim that has left.
        rider->setHeadCatZombie(nullptr);
        rider->removeFromArea();
        rider = nullptr;
    }
}

void EnemyHeadCatZombie::killRider() {
    if (rider == nullptr) return;
    EnemyHeadCatHead* dying = rider;
    // Cleared before the call, so a second killRider does nothing.
    rider = nullptr;
    dying->zombieIsDead();
}

void EnemyHeadCatZombie::die() {
    killRider();
    HeadCatDialogueManager::getInstance()->playDeath(getEnemyType());
    countKill(0);
    setState(STATE_EXPLODING);
}

void EnemyHeadCatZombie::setState(int s) {
    // A plain death is turned into the explosion; die asks for STATE_EXPLODING, which passes
    // straight to the base.
    if (s == STATE_DEAD) {
        die();
        return;
    }
    LevelEnemy::setState(s);
}

void EnemyHeadCatZombie::setStats() {
    health = GameState::getInstance()->cameoModeActive ? 300.0f : 100.0f;
    damage = 30;
    moneyValue = 0;
    // The pace follows the kind of rider: 0.5 with a fast one, 0.1 otherwise.
    walkSpeed = getHeadCatType() == EnemyType::HEADCAT_FAST ? 0.5f : 0.1f;
}

SpriteData EnemyHeadCatZombie::getWalkAnimation() {
    return EnemySpriteData::headCatBrindle;
}
int EnemyHeadCatZombie::getMoneyOnSave() {
    return moneyOnSave;
}
SpriteData EnemyHeadCatZombie::getSavedAnimation() {
    return EnemySpriteData::headCatBrindleSaved;
}
engine::Vec2 EnemyHeadCatZombie::getHeadOffset() {
    return headOffset;
}
EnemyType::Value EnemyHeadCatZombie::getHeadCatType() {
    return EnemyType::HEADCAT_NORMAL;
}

void EnemyHeadCatZombie::save() {
    GameState* game = GameState::getInstance();
    // A victim already dead cannot be saved, and nothing is paid while a powerup plays.
    if (health <= 0 || game->powerupPlaying) return;
    // Stops at the limit instead of wrapping round.
    game->money = saturatingAdd(game->money, getMoneyOnSave());
    if (game->gameMode == GameState::MODE_SURVIVAL) {
        ++game->survivalCiviliansSaved;
        AchievementManager::checkCivilliansSavedAchievements();
    }
    HeadCatDialogueManager::getInstance()->playSaved(getEnemyType());
    engine::Node* parent = getParent();
    if (parent != nullptr) {
        if (EnemyHeadCatZombieSaved* saved = EnemyHeadCatZombieSaved::create()) {
            saved->setPosition(getPosition());
            parent->addChild(saved, getLocalZOrder());
            saved->postConstruct();
            saved->getGameSprite()->setSprite(getSavedAnimation());
        }
    }
    // Comes last, since the saved figure takes its parent, position and depth from this node.
    removeFromArea();
}
