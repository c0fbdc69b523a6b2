#include "framework/GameArea.h"

#include "enemies/Enemy.h"
#include "pickups/CrateBase.h"
#include "player/Bullet.h"
#include "player/PlayableBase.h"

#include <algorithm>

namespace {

constexpr std::size_t enemyRoom = 128;
constexpr std::size_t pickupRoom = 16;
constexpr std::size_t bulletRoom = 256;
constexpr std::size_t partyRoom = 8;

// Each list keeps the children's draw order, so a binary search on the same key finds a place.
template <typename T> void insertInOrder(std::vector<T*>& list, T* member) {
    list.insert(std::upper_bound(list.begin(), list.end(), member, engine::Node::drawsBefore),
                member);
}

// Only a new child is asked what it is; after that its place in a list answers.
template <typename T> bool place(std::vector<T*>& list, engine::Node* child) {
    T* match = dynamic_cast<T*>(child);
    if (match != nullptr) insertInOrder(list, match);
    return match != nullptr;
}

template <typename T> bool unplace(std::vector<T*>& list, const engine::Node* child) {
    auto at = std::lower_bound(list.begin(), list.end(), child, engine::Node::drawsBefore);
    if (at == list.end() || *at != child) return false;
    list.erase(at);
    return true;
}

template <typename T> const std::vector<T*>& keptOrEmpty(const std::vector<T*>* kept) {
    static const std::vector<T*> none;
    return kept != nullptr ? *kept : none;
}

} // namespace

GameArea* GameArea::create() {
    return engine::createAutoreleased<GameArea>();
}

GameArea::~GameArea() {
    // The area is observed, not owned: never leave the pointer dangling.
    if (currentGameArea == this) currentGameArea = nullptr;
}

void GameArea::postConstruct() {
    currentGameArea = this;
    // Room for the busiest moment of a wave, so keeping the lists allocates nothing in play.
    enemies.reserve(enemyRoom);
    pickups.reserve(pickupRoom);
    bullets.reserve(bulletRoom);
    party.reserve(partyRoom);
}

void GameArea::didPlaceChild(engine::Node* child, bool reordered) {
    // A reordered child goes back into the list it just left (the scenery reorders itself as it
    // scrolls, so most reorders are of children in no list at all).
    if (reordered && child == moving) {
        moving = nullptr;
        switch (movingKind) {
        case Kind::BULLET:
            insertInOrder(bullets, static_cast<Bullet*>(child));
            ++bulletListChanges;
            break;
        case Kind::ENEMY:
            insertInOrder(enemies, static_cast<Enemy*>(child));
            break;
        case Kind::PICKUP:
            insertInOrder(pickups, static_cast<CrateBase*>(child));
            break;
        case Kind::PARTY:
            insertInOrder(party, static_cast<PlayableBase*>(child));
            break;
        case Kind::NONE:
            break;
        }
        return;
    }
    if (place(bullets, child))
        ++bulletListChanges;
    else if (!place(enemies, child) && !place(pickups, child))
        place(party, child);
}

void GameArea::willUnplaceChild(engine::Node* child, bool reordering) {
    Kind kind = Kind::NONE;
    if (unplace(bullets, child))
        kind = Kind::BULLET;
    else if (unplace(enemies, child))
        kind = Kind::ENEMY;
    else if (unplace(pickups, child))
        kind = Kind::PICKUP;
    else if (unplace(party, child))
        kind = Kind::PARTY;
    // A reorder's own place comes at once; a removed bullet changes what the hit scan sees.
    if (reordering) {
        moving = child;
        movingKind = kind;
    } else if (kind == Kind::BULLET) {
        ++bulletListChanges;
    }
}

std::vector<Enemy*> GameArea::getCurrentEnemies() {
    return enemiesInPlay();
}
std::vector<CrateBase*> GameArea::getCurrentPickups() {
    return pickupsInPlay();
}
std::vector<Bullet*> GameArea::getCurrentBullets() {
    return bulletsInPlay();
}

const std::vector<Enemy*>& GameArea::enemiesInPlay() {
    return keptOrEmpty(currentGameArea != nullptr ? &currentGameArea->enemies : nullptr);
}

const std::vector<CrateBase*>& GameArea::pickupsInPlay() {
    return keptOrEmpty(currentGameArea != nullptr ? &currentGameArea->pickups : nullptr);
}

const std::vector<Bullet*>& GameArea::bulletsInPlay() {
    return keptOrEmpty(currentGameArea != nullptr ? &currentGameArea->bullets : nullptr);
}

const std::vector<PlayableBase*>& GameArea::partyInPlay() {
    return keptOrEmpty(currentGameArea != nullptr ? &currentGameArea->party : nullptr);
}
