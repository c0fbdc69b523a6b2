#pragma once

#include "engine/Geometry.h"

namespace engine {

// One finger (or the mouse button), in design coordinates.
class Touch {
public:
    int getID() const { return id; }
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previous; }
    Vec2 getStartLocation() const { return start; }

    void begin(int touchId, Vec2 at) {
        id = touchId;
        location = previous = start = at;
    }
    void moveTo(Vec2 at) {
        previous = location;
        location = at;
    }

private:
    int id = 0;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

// Handed to touch callbacks; carries nothing the game reads.
class Event {};

} // namespace engine
