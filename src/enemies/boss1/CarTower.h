#pragma once

#include "enemies/Retained.h"
#include "framework/GameObject.h"

#include <array>

class CarThrowable;
class Explosions;

// The stack of cars the zone 1 boss takes its ammunition from. It drops in from above when the
// boss has changed, bounces once, and hands out its bottom car on each pickup; a new car is
// stacked on top. When the boss dies it goes up in flames.
class CarTower final : public GameObject {
public:
    static constexpr int TOWER_WAITING = 0;
    static constexpr int TOWER_DROPPING = 1;
    static constexpr int TOWER_SETTLING = 2;
    static constexpr int TOWER_LANDED = 3;
    static constexpr int TOWER_EXPLODING = 4;
    static constexpr int carCount = 5;
    static constexpr float slotHeight = 30;

    static CarTower* create();
    void postConstruct() override;
    void update(float dt) override;
    void step(float dt) override;

    void activate() { towerState = TOWER_DROPPING; }
    // Takes the bottom car out of the stack (out of the tower, retained by no one but the
    // caller's hold) and stacks a new one on top.
    CarThrowable* getNextCar();
    void explode();

    int getTowerState() const { return towerState; }
    float getRestY() const { return restY; }

private:
    CarThrowable* addCar(float y, int z);

    int towerState = TOWER_WAITING;
    float restY = 0;
    float dropSpeed = 0;
    // Children of the tower, bottom first.
    std::array<CarThrowable*, carCount> cars{};
    // The top car's z-order: each new car goes one above it.
    int topZOrder = 0;
    float explodeTimer = 0;
    Retained<Explosions> explosions;
};
