#pragma once

#include "enemies/BossEnemy.h"
#include "enemies/Retained.h"
#include "player/BulletHits.h"

#include "engine/Geometry.h"

class Boss2Doors;
class CashThrowable;
class ChaseCar;
class GameSprite;

// The boss of zone 2: a getaway van. It races off with Tom falling behind until a car brings
// him back; then, parked, its door opens and a thug hurls money bags at Tom while hover cats
// come in. It can be hurt only once the chase is over; its shell shows the damage.
class Boss2Enemy final : public BossEnemy {
public:
    static constexpr int STATE_APPROACHING = 0;
    static constexpr int STATE_CHASE = 1;
    static constexpr int STATE_WAITING = 2;
    static constexpr int STATE_THUG_OUT = 3;
    static constexpr int STATE_THROWING = 4;
    static constexpr int STATE_THUG_BACK = 5;
    static constexpr int STATE_DEAD = 6;

    static constexpr int fullHealth = 50000;
    static constexpr float thugSpeed = 1.0f;
    static constexpr engine::Vec2 doorsBase{-15, 11};
    static constexpr engine::Vec2 throwPosition{-10, 10};
    static constexpr engine::Vec2 restPosition{20, 10};

    static Boss2Enemy* create();
    ~Boss2Enemy() override;
    void postConstruct() override;
    void step(float dt) override;
    // The thug's throw wrapped round (the van's own sprite reports nothing).
    void animationEnd() override;
    void flashOn() override;
    void flashOff() override;
    bool isAlive() override { return state != STATE_DEAD; }

    int getState() const { return state; }
    GameSprite* getOutside() const { return outside; }

protected:
    const BossLineSet& hurtLines() const override;

private:
    void runState(float dt);
    void chase();
    void newBag();
    void holdBag();
    void showDamage();
    void tint(const engine::Color3B& color);
    void spawnCats(float dt);
    bool canBeHurt() const { return state >= STATE_WAITING && state <= STATE_THUG_BACK; }

    int state = STATE_APPROACHING;
    float startX = 0;
    float thugRestY = 0;
    float chaseDistance = 0;
    int throwsLeft = 0;
    bool bagThrown = false;
    float stateTimer = 0;
    float spawnTimer = 0;
    int shellDamage = 0;
    // Not owned: children of the van, or of the area for the whole fight.
    Boss2Doors* doors = nullptr;
    GameSprite* thug = nullptr;
    GameSprite* outside = nullptr;
    ChaseCar* chaseCar = nullptr;
    Retained<CashThrowable> currentBag;
    BulletHits hits{BulletHits::PENETRATING_HITS_EVERY_STEP};
};
