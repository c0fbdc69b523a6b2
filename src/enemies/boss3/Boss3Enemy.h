#pragma once

#include "enemies/BossEnemy.h"
#include "player/BulletHits.h"

#include "engine/Geometry.h"

#include <vector>

class Orb;

// The boss of zone 3: a floating cat on the rooftops, shielded by a spinning ring of orbs that
// stop the shots that reach them. It hurls cars up from below the roof and calls in hover cats;
// only shots through the gaps of its ring hurt it. Beaten, it sinks out of sight.
class Boss3Enemy final : public BossEnemy {
public:
    static constexpr int STATE_ARRIVING = 0;
    static constexpr int STATE_FIGHTING = 1;
    static constexpr int STATE_DEAD = 2;

    static constexpr int fullHealth = 12500;
    static constexpr float orbRadius = 60;
    static constexpr float orbSpacing = 15;
    static constexpr engine::Rect collisionBox{20, 20, 60, 60};

    static Boss3Enemy* create();
    void postConstruct() override;
    void step(float dt) override;
    bool isAlive() override { return state != STATE_DEAD; }

    int getState() const { return state; }
    GameObject* getOrbRing() const { return orbRing; }
    std::vector<Orb*> getOrbs() const;

protected:
    const BossLineSet& hurtLines() const override;

private:
    void throwObject();
    void bossEnd(float dt);
    void spawnCats(float dt);

    int state = STATE_ARRIVING;
    float baseY = 0;
    float hoverDirection = 1;
    float hoverOffset = 0;
    float hoverAmplitude = 2;
    float hoverStep = 0.25f;
    float throwTimer = 0;
    float sinkSpeed = 0;
    // Not owned: a child of the boss until the boss dies.
    GameObject* orbRing = nullptr;
    float orbRotationSpeed = 5;
    float spawnTimer = 0;
    BulletHits hits{BulletHits::PENETRATING_HITS_EVERY_STEP};
};
