/*
 * Turns scrolled distance into arriving cats. Each unpaused step adds the world's scroll speed to
 * the distance, keeps one entry fetched ahead of time, and spawns it once the distance reaches the
 * entry's x. Spawning places the cat, hands it to the spawner's parent and then reports it.
 * Subclasses supply the entries and may replace the way a cat is made, while the type factory and
 * the reporting are static so that other code can use them alone.
 */
#include "level/EnemySpawner.h"

#include "events/GameEvents.h"

#include "enemies/EnemyHeadCatBrindle.h"
#include "enemies/EnemyHeadCatFast.h"
#include "enemies/EnemyHeadCatFennick.h"
#include "enemies/EnemyHeadCatFizzleBop.h"
#include "enemies/EnemyHeadCatMopsy9.h"
#include "enemies/EnemyHeadCatNormal.h"
#include "enemies/EnemyHeadCatRolloBask.h"
#include "enemies/EnemyHeadCatStrong.h"
#include "enemies/EnemyHeadCatZub.h"
#include "enemies/EnemyHover.h"
#include "enemies/EnemyHoverFast.h"
#include "enemies/EnemyHoverStrong.h"
#include "enemies/EnemyMechPaws.h"
#include "enemies/EnemyStandardFast.h"
#include "enemies/EnemyStandardNormal.h"
#include "enemies/EnemyStandardStrong.h"
#include "enemies/EnemyType.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

#include <utility>

bool EnemySpawner::init() {
    if (!GameObject::init()) return false;
    distanceTravelled = VisualConstants::gameWidth;
    pendingEntry.reset();
    return true;
}

void EnemySpawner::postConstruct() {
    scheduleUpdate();
}

void EnemySpawner::update(float dt) {
    stepUnlessPaused(dt);
}

// Distance grows by scrollSpeed per step and ignores the frame time, so spawns stay tied to the
// street's movement and not to the clock.
void EnemySpawner::step(float) {
    float scrollSpeed = GameState::getInstance()->scrollSpeed;
    // A boss fight or the end of the wave holds the world still; cats owed from before wait too.
    if (scrollSpeed == 0) return;
    distanceTravelled += scrollSpeed;

    // Fetching advances the list, so it happens only when nothing is pending. An entry that is not
    // due yet waits here over as many steps as it takes.
    if (!pendingEntry && hasNextEnemy()) {
        if (const EnemySpawnEntry* next = getNextEnemy()) pendingEntry = *next;
    }
    if (!pendingEntry) return;
    if (distanceTravelled < pendingEntry->position.x) return;

    // Copied out and cleared first, so the slot is free for the next entry whatever spawn does. An
    // entry that yields no cat is dropped, not retried.
    EnemySpawnEntry entry = *pendingEntry;
    pendingEntry.reset();
    spawn(entry);
}

void EnemySpawner::spawn(const EnemySpawnEntry& entry) {
    engine::Node* area = getParent();
    if (area == nullptr) return;
    GameObject* cat = createEnemy(entry);
    if (cat == nullptr) return;
    // Where the entry's spot in the street is now: at the right edge, or left of it by as much
    // as the distance overshot the entry.
    float scrolled = distanceTravelled - VisualConstants::gameWidth;
    // For an entry at gameWidth + 100 reached at distance gameWidth + 103, scrolled is 103 and the
    // cat starts at gameWidth - 3, exactly where that spot of the street has moved to.
    engine::Vec2 position{entry.position.x - scrolled, entry.position.y};
    cat->setPosition(position);
    area->addChild(cat);
    // Runs after placing and adding, so the cat's own setup can rely on its position and its
    // parent.
    cat->postConstruct();
    notifySpawn(entry.type, position);
}

GameObject* EnemySpawner::createEnemy(const EnemySpawnEntry& entry) {
    return createEnemyFromType(entry.type);
}

void EnemySpawner::setSpawnObserver(SpawnObserver observer) {
    spawnObserver = std::move(observer);
}

void EnemySpawner::notifySpawn(int type, engine::Vec2 position) {
    GameEvents::spawn(EnemyType::name(type), position.x, position.y);
    // The observer is shared by all spawners and may be empty; calling an empty std::function
    // would throw.
    if (spawnObserver) spawnObserver(type, position.x, position.y);
}

LevelEnemy* EnemySpawner::createEnemyFromType(int type) {
    switch (type) {
    case EnemyType::STANDARD_STRONG:
        return EnemyStandardStrong::create();
    case EnemyType::STANDARD_FAST:
        return EnemyStandardFast::create();
    case EnemyType::HOVER_NORMAL:
        return EnemyHover::create();
    case EnemyType::HOVER_STRONG:
        return EnemyHoverStrong::create();
    case EnemyType::HOVER_FAST:
        return EnemyHoverFast::create();
    case EnemyType::HEADCAT_BRINDLE:
        return EnemyHeadCatBrindle::create();
    case EnemyType::HEADCAT_FIZZLEBOP:
        return EnemyHeadCatFizzleBop::create();
    case EnemyType::HEADCAT_ROLLOBASK:
        return EnemyHeadCatRolloBask::create();
    case EnemyType::HEADCAT_MOPSY9:
        return EnemyHeadCatMopsy9::create();
    case EnemyType::HEADCAT_ZUB:
        return EnemyHeadCatZub::create();
    case EnemyType::HEADCAT_FENNICK:
        return EnemyHeadCatFennick::create();
    case EnemyType::HEADCAT_NORMAL:
        return EnemyHeadCatNormal::create();
    case EnemyType::HEADCAT_STRONG:
        return EnemyHeadCatStrong::create();
    case EnemyType::HEADCAT_FAST:
        return EnemyHeadCatFast::create();
    // The three builds of mech are one machine to the game; only the scripts tell them apart.
    case EnemyType::MECH_PAWS:
    case EnemyType::MECH_PAWS_2:
    case EnemyType::MECH_PAWS_3:
        return EnemyMechPaws::create();
    // STANDARD_NORMAL has no case of its own and arrives here together with the reserved and
    // unknown kinds.
    default:
        return EnemyStandardNormal::create();
    }
}
