/*
 * Walks Tom along a line of waypoints towards the zone held in GameState. update compares
 * currentZone with rememberedZone to set off or turn round, then takes one step, and on reaching a
 * waypoint picks the neighbour nearer the goal. currentWaypoint and nextWaypoint are equal while
 * he stands and differ by one while he walks.
 */
#include "menus/MapTom.h"

#include "framework/GameSprite.h"
#include "menus/MapLevelData.h"
#include "state/GameState.h"

#include "engine/Director.h"

#include <cmath>
#include <cstdlib>

namespace {

// Zones outside 0 to 4 are clamped to the nearer end: zone 3 gives waypoint 8, zone 7 gives 10.
int waypointAtZone(int zone) {
    if (zone < 0) zone = 0;
    if (zone >= MapLevelData::levelCount) zone = MapLevelData::levelCount - 1;
    return MapLevelData::mapWaypointAtLevel[zone];
}

} // namespace

MapTom* MapTom::create() {
    return engine::createAutoreleased<MapTom>();
}

engine::Vec2 MapTom::waypointPosition(int index) {
    float h = engine::Director::getInstance()->getVisibleSize().height;
    const engine::Vec2& point = MapLevelData::mapWaypoints[index];
    return {point.x, h - point.y};
}

void MapTom::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("menu_map", "tinyTom", 2);
    engine::Size size = sprite->getBoundingBox().size;
    sprite->setOrigin({size.width / 2, 0});
    sprite->setFps(0);
    rememberedZone = GameState::getInstance()->currentZone;
    currentWaypoint = nextWaypoint = waypointAtZone(rememberedZone);
    setPosition(waypointPosition(currentWaypoint));
    scheduleUpdate();
    // Sets the standing frame and the z order at once; the z order needs a parent, so he is added
    // to the scene first.
    update(0);
}

void MapTom::update(float) {
    int zone = GameState::getInstance()->currentZone;
    int goal = waypointAtZone(zone);
    if (zone < rememberedZone) {
        if (currentWaypoint == nextWaypoint) {
            nextWaypoint = currentWaypoint - 1;
        } else if (currentWaypoint < nextWaypoint && goal < currentWaypoint + 1) {
            // He is between two points and the goal is not ahead, so the two are swapped: if zone
            // 1 is chosen while he walks from 5 to 6, he now walks from 6 to 5. With the goal at
            // or past nextWaypoint he keeps going.
            int oldNext = nextWaypoint;
            currentWaypoint = oldNext;
            nextWaypoint = oldNext - 1;
        }
    } else if (zone > rememberedZone) {
        if (currentWaypoint == nextWaypoint) {
            nextWaypoint = currentWaypoint + 1;
        } else if (nextWaypoint < currentWaypoint && goal > currentWaypoint - 1) {
            int oldNext = nextWaypoint;
            currentWaypoint = oldNext;
            nextWaypoint = oldNext + 1;
        }
    }
    // Stored so that one change of zone is acted on once.
    rememberedZone = zone;

    GameSprite* sprite = getGameSprite();
    if (currentWaypoint == nextWaypoint) {
        sprite->setFps(0);
        sprite->setFrameIndex(0);
    } else {
        if (sprite->getFps() == 0) sprite->setFps(walkFramesPerSecond);
        engine::Vec2 target = waypointPosition(nextWaypoint);
        engine::Vec2 position = getPosition();
        engine::Vec2 toTarget = target - position;
        float distance = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
        float stepLength = walkSpeed * speedFactor;
        engine::Vec2 moved = position;
        if (distance > 0) moved = position + toTarget * (stepLength / distance);
        sprite->setFlippedX(moved.x > target.x);
        // Being near on both axes counts as arrival, and he is put exactly on the point. Over the
        // 154 points from waypoint 0 to 1, thirty steps of 5 leave 4, and the next update snaps
        // him there.
        if (std::abs(static_cast<int>(toTarget.x)) <= stepLength &&
            std::abs(static_cast<int>(toTarget.y)) <= stepLength) {
            setPosition(target);
            currentWaypoint = nextWaypoint;
            if (nextWaypoint < goal)
                ++nextWaypoint;
            else if (nextWaypoint > goal)
                --nextWaypoint;
        } else {
            setPosition(moved);
        }
    }
    int z = baseZOrder - static_cast<int>(getPositionY()) + zOrderAboveIcons;
    if (getParent() != nullptr && getLocalZOrder() != z) getParent()->reorderChild(this, z);
}
