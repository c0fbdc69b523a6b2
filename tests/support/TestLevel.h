#pragma once

#include "framework/GameArea.h"
#include "level/Level.h"

#include <functional>

// A bare screen for tests: the common Level set-up, plus a GameArea laid out as a wave's
// (centred vertically, current) into which a test puts the objects it needs.
class TestLevel : public Level {
public:
    // `build` runs at the end of onCreate, as a screen's own construction would.
    static TestLevel* create(std::function<void(TestLevel&)> build = nullptr);
    bool initWith(std::function<void(TestLevel&)> build);
    void onCreate() override;

    GameArea* getGameArea() const { return gameArea; }
    // Adds an object to the area as creators do: place, add, then postConstruct.
    template <typename T> T* add(T* object, float x, float y, int z = 0) {
        object->setPosition(x, y);
        gameArea->addChild(object, z);
        object->postConstruct();
        return object;
    }

private:
    std::function<void(TestLevel&)> build;
    GameArea* gameArea = nullptr;
};
