#pragma once

#include "framework/GameObject.h"

#include <vector>

// The tiny Tom on the career map: he stands at the chosen zone and walks the path, waypoint by
// waypoint, to the next zone the player taps, turning back at once if it lies behind him.
class MapTom final : public GameObject {
public:
    static constexpr int baseZOrder = 3000;
    // He stands in front of the icon at his waypoint.
    static constexpr int zOrderAboveIcons = 25;
    static constexpr int walkFramesPerSecond = 12;

    static MapTom* create();
    void postConstruct() override;
    void update(float dt) override;

    int getCurrentWaypoint() const { return currentWaypoint; }
    int getNextWaypoint() const { return nextWaypoint; }
    // Waypoint i on screen.
    static engine::Vec2 waypointPosition(int index);

private:
    int currentWaypoint = 0;
    int nextWaypoint = 0;
    float walkSpeed = 5;
    float speedFactor = 1;
    int rememberedZone = 0;
};
