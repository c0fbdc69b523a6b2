#include "hud/NextLevelArrow.h"

#include "framework/GameSprite.h"

NextLevelArrow* NextLevelArrow::create() {
    return engine::createAutoreleased<NextLevelArrow>();
}

NextLevelArrow::~NextLevelArrow() {
    // An arrow torn down with its level must not be removed again by the next wave-clear screen.
    if (currentInstance == this) currentInstance = nullptr;
}

void NextLevelArrow::postConstruct() {
    GameSprite* art = getGameSprite();
    art->setSprite("sprite_ingame", "arrowRight", 2);
    // Hangs down and to the left of its position, so the placement names its top-right tip.
    engine::Size size = art->getBoundingBox().size;
    art->setOrigin({size.width, size.height});
    currentInstance = this;
}

void NextLevelArrow::removeCurrentInstance() {
    if (currentInstance == nullptr) return;
    NextLevelArrow* arrow = currentInstance;
    currentInstance = nullptr;
    arrow->getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    arrow->removeFromParent();
}
