#include "menus/Zone5RevealScene.h"

#include "framework/GameSprite.h"
#include "menus/Zone5LevelRevealObject.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"

Zone5RevealScene* Zone5RevealScene::create() {
    return engine::createAutoreleased<Zone5RevealScene>();
}

void Zone5RevealScene::onCreate() {
    float h = engine::Director::getInstance()->getVisibleSize().height;
    if (GameObject* map = GameObject::create()) {
        map->getGameSprite()->setSprite("menu_map", "mapRevealZone5Background", 1);
        map->getGameSprite()->setFps(0);
        map->getGameSprite()->setOrigin({0, map->getGameSprite()->getBoundingBox().size.height});
        map->setPosition(0, h);
        addChild(map, 0);
    }
    // The level's set-up has added the frame node every screen carries.
    if (Zone5LevelRevealObject* reveal = Zone5LevelRevealObject::create()) {
        reveal->setPosition(revealFromTopLeft.x, h + revealFromTopLeft.y);
        addChild(reveal, revealZOrder);
        reveal->postConstruct();
    }
    Audio::stopBackground();
    // Saved with the next save, so the reveal is shown once.
    GameState::getInstance()->zone5Revealed = true;
}
