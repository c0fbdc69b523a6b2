#include "framework/GameArea.h"

#include "pickups/CrateBase.h"
#include "player/Bullet.h"

GameArea* GameArea::create() { return engine::createAutoreleased<GameArea>(); }

GameArea::~GameArea() {
    // The area is observed, not owned: never leave the pointer dangling.
    if (currentGameArea == this) currentGameArea = nullptr;
}

void GameArea::postConstruct() { currentGameArea = this; }

std::vector<CrateBase*> GameArea::getCurrentPickups() {
    return childrenOfKind<CrateBase>();
}

std::vector<Bullet*> GameArea::getCurrentBullets() { return childrenOfKind<Bullet>(); }
