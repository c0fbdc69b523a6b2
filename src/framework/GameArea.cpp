#include "framework/GameArea.h"

#include "enemies/Enemy.h"
#include "pickups/CrateBase.h"
#include "player/Bullet.h"
#include "player/PlayableBase.h"

#include <algorithm>

namespace {

// Each list keeps the children's draw order, so a binary search on the same key finds a place.
// Both say whether the child is of the list's kind.
template <typename T> bool place(std::vector<T*>& list, engine::Node* child) {
    T* match = dynamic_cast<T*>(child);
    if (match == nullptr) return false;
    list.insert(std::upper_bound(list.begin(), list.end(), match, engine::Node::drawsBefore),
                match);
    return true;
}

template <typename T> bool unplace(std::vector<T*>& list, engine::Node* child) {
    T* match = dynamic_cast<T*>(child);
    if (match == nullptr) return false;
    auto at = std::lower_bound(list.begin(), list.end(), match, engine::Node::drawsBefore);
    if (at != list.end() && *at == match) list.erase(at);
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
}

void GameArea::didPlaceChild(engine::Node* child) {
    if (place(bullets, child)) ++bulletListChanges;
    place(enemies, child);
    place(pickups, child);
    place(party, child);
}

void GameArea::willUnplaceChild(engine::Node* child) {
    if (unplace(bullets, child)) ++bulletListChanges;
    unplace(enemies, child);
    unplace(pickups, child);
    unplace(party, child);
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
