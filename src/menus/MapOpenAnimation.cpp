/*
 * Plays the nine frames of the map opening with a sound, then removes itself.
 */
#include "menus/MapOpenAnimation.h"

#include "framework/GameSprite.h"
#include "state/Audio.h"

MapOpenAnimation* MapOpenAnimation::create() {
    return engine::createAutoreleased<MapOpenAnimation>();
}

void MapOpenAnimation::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("menu_map", "mapOpen", 9);
    sprite->setOrigin({0, sprite->getBoundingBox().size.height});
    Audio::playMenuSfx("sfx_mapMenu_open.m4a");
}

void MapOpenAnimation::animationEnd() {
    // The callback is cleared first, since removal may destroy this object.
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
