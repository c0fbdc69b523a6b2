#pragma once

#include "enemies/Enemy.h"

class BossLineSet;

// The base of the bosses of zones 1 to 4. A boss keeps its health in GameState (bossHealth
// against bossMaxHealth, which the boss bar shows), flashes when hit and says something about
// it; each runs its own fight from its step.
class BossEnemy : public Enemy {
public:
    // A boss stands still until its own fight moves it.
    void setStats() override;
    // Takes the hit off GameState's bossHealth, flashes, and plays a hurt line (rate-limited).
    void dealDamage(int amount) override;

    // A fraction in [0, 1) from the game's generator.
    static float random01();
    // Brings in one cat of `type` at `at` in the current area, as a spawner would.
    static void bringInCat(int type, engine::Vec2 at);

protected:
    // What the boss says when hit.
    virtual const BossLineSet& hurtLines() const = 0;
    // Starts the fight's health at `full`.
    static void setBossHealth(int full);
    // Ends the wave the first time it is called: a dead boss asks every step once its delay is up.
    void endWaveOnce();

private:
    bool waveEnded = false;
};
