#pragma once

#include "framework/GameObject.h"

// Everything the player shoots at: cats, thrown objects and bosses. Holds the stats, moves by its
// own speeds and shows a short red flash on each hit.
class Enemy : public GameObject {
public:
    static constexpr float flashTime = 0.05f;

    // Takes the stats, caches the explosion sheet, sorts itself by height and starts stepping.
    void postConstruct() override;
    // Nothing while the world is paused; runs the hit flash, then step().
    void update(float dt) override;

    // The own x velocity, before the scroll is taken off.
    virtual float getHorizontalSpeed();
    // Fills health, walkSpeed, damage and moneyValue.
    virtual void setStats() = 0;
    // Still in the fight: something worth aiming at.
    virtual bool isAlive();
    // Takes hit points off and flashes while the enemy still stands.
    virtual void dealDamage(int amount);
    virtual void flashOn();
    virtual void flashOff();

    // Hurts the player's character by `damage`.
    void dealDamageToPlayer();
    // Hurts the party (its members share one health) by `amount`; for the boss's fire too.
    static void dealDamageToPlayer(int amount);

    float getHealth() const { return health; }
    float getWalkSpeed() const { return walkSpeed; }
    float getVerticalSpeed() const { return verticalSpeed; }
    bool isFlashing() const { return flashing; }

protected:
    // The 0.05 s red of a hit, run once a frame before the step.
    void runHitFlash(float dt);

    float horizontalSpeed = 0;
    float verticalSpeed = 0;
    float health = 0;
    float walkSpeed = 0;
    float damage = 0;
    int moneyValue = 0;
    bool flashing = false;
    float flashTimer = 0;
};
