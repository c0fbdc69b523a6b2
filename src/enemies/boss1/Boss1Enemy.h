#pragma once

#include "enemies/BossEnemy.h"
#include "enemies/Retained.h"
#include "player/BulletHits.h"

#include "engine/Geometry.h"

class CarThrowable;
class CarTower;
class DeathCar;
struct SpriteData;

// The boss of zone 1: a small cat that floats in, mutates into a brute, and throws the cars of
// its tower at Tom while cats run in beside it. A car shot down in its hands hurts it badly.
// Beaten, it is flattened by one last car from the sky and the wave ends.
class Boss1Enemy final : public BossEnemy {
public:
    static constexpr int STATE_APPROACHING = 0;
    static constexpr int STATE_FLOATING_IN = 1;
    static constexpr int STATE_TRANSFORMING = 2;
    static constexpr int STATE_TRANSFORMED = 3;
    static constexpr int STATE_IDLE = 4;
    static constexpr int STATE_TAUNTING = 5;
    static constexpr int STATE_PICKING_UP = 6;
    static constexpr int STATE_HOLDING = 7;
    static constexpr int STATE_THROWING = 8;
    static constexpr int STATE_DYING = 9;
    static constexpr int STATE_CRUSHED = 10;
    static constexpr int STATE_DEAD = 11;
    static constexpr int STATE_ENDED = 12;

    static constexpr int fullHealth = 24000;
    static constexpr engine::Vec2 smallOffset{-28, -7};
    static constexpr engine::Vec2 transformOffset{2, 0};
    static constexpr engine::Vec2 idleOffset{0, 0};
    static constexpr engine::Vec2 tauntOffset{19, 0};
    static constexpr engine::Vec2 throwOffset{29, 0};
    static constexpr engine::Vec2 deathOffset{9, 0};
    static constexpr engine::Vec2 pickupOffset{12, 0};
    static constexpr engine::Rect collisionBox{18, 30, 50, 20};

    static Boss1Enemy* create();
    ~Boss1Enemy() override;
    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    bool isAlive() override { return state <= STATE_THROWING; }

    int getState() const { return state; }
    CarTower* getTower() const { return tower; }
    CarThrowable* getHeldCar() const { return heldCar.get(); }
    DeathCar* getDeathCar() const { return deathCar; }

protected:
    const BossLineSet& hurtLines() const override;

private:
    void show(const SpriteData& look, engine::Vec2 origin);
    void runState(float dt);
    void pickUp();
    void throwCar();
    void takeHits();
    void die();
    void spawnCats(float dt);
    bool canBeHurt() const { return state >= STATE_IDLE && state <= STATE_THROWING; }

    int state = STATE_APPROACHING;
    float baseY = 0;
    float standX = 0;
    float hoverDirection = 1;
    float hoverOffset = 0;
    float hoverAmplitude = 2;
    float hoverStep = 0.25f;
    int carsToThrow = 0;
    int carsThrown = 0;
    Retained<CarThrowable> heldCar;
    // Not owned: both stay in the area for the whole fight.
    CarTower* tower = nullptr;
    DeathCar* deathCar = nullptr;
    float stateTimer = 0;
    int lastFrameIndex = 0;
    float spawnTimer = 0;
    bool entryLaughPlayed = false;
    BulletHits hits{BulletHits::PENETRATING_HITS_EVERY_STEP};
};
