/*
 * Picks an icon's picture, place and drawing order from the zone tables, then sways it up and down
 * around that place. setLevelId stores the base position that update adds its offset to, and the
 * unlocked flag that decides whether a touch changes the current zone.
 */
#include "menus/MapLevel.h"

#include "framework/GameSprite.h"
#include "menus/MapLevelData.h"
#include "state/GameState.h"

#include "engine/Director.h"

#include <cmath>
#include <cstdlib>

MapLevel* MapLevel::create() {
    return engine::createAutoreleased<MapLevel>();
}

void MapLevel::postConstruct() {
    scheduleUpdate();
}

void MapLevel::setLevelId(int id) {
    if (id < 0 || id >= MapLevelData::levelCount) return;
    levelId = id;
    unlocked = GameState::getInstance()->levelUnlocked[id];
    GameSprite* sprite = getGameSprite();
    if (unlocked) {
        const MapLevelData::Picture& picture = MapLevelData::mapLevelSprite[id];
        sprite->setSprite("menu_map", picture.frames, picture.frameCount);
    } else {
        sprite->setSprite("menu_map", MapLevelData::mapLevelLockedSprite[id], 1);
        bobSpeed = 0;
    }
    setName(unlocked ? MapLevelData::mapLevelSprite[id].frames
                     : MapLevelData::mapLevelLockedSprite[id]);
    float h = engine::Director::getInstance()->getVisibleSize().height;
    basePosition = engine::Vec2(0, h) + MapLevelData::mapLevelPosition[id];
    setPosition(basePosition);
    if (id == MapLevelData::LEVEL_RUINEDCITY && !unlocked) setVisible(false);
    // Icons lower on the map are drawn in front: one at y 100 gets 2900, one at y 200 gets 2800.
    int z = baseZOrder - static_cast<int>(basePosition.y);
    if (id == MapLevelData::LEVEL_SPACESHIP) {
        sprite->setFps(spaceshipFramesPerSecond);
        bobSpeed = 0;
        z += spaceshipZOrderBonus;
    } else {
        sprite->setFps(0);
    }
    // Without a parent the z is dropped, so add the icon to the map before calling setLevelId.
    if (getParent() != nullptr) getParent()->reorderChild(this, z);
}

void MapLevel::update(float) {
    bobOffset += bobDirection * bobSpeed;
    // The cast drops the fraction, so with a limit of 2 the turn comes near 3.
    if (std::abs(static_cast<int>(bobOffset)) > bobLimit) bobDirection = -bobDirection;
    setPosition(basePosition + engine::Vec2(0, bobOffset));
}

bool MapLevel::onTouchStart(engine::Touch*, engine::Event*) {
    if (unlocked) GameState::getInstance()->currentZone = levelId;
    return false;
}
