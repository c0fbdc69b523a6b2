#pragma once

#include "framework/GameObject.h"

// One zone's icon on the career map: it bobs gently while the zone is open, and a touch on it
// makes it the zone the tiny Tom walks to.
class MapLevel final : public GameObject {
public:
    static constexpr int baseZOrder = 3000;
    // The cat ship hovers over the icons around it.
    static constexpr int spaceshipZOrderBonus = 50;
    static constexpr int spaceshipFramesPerSecond = 6;

    static MapLevel* create();
    void postConstruct() override;
    void update(float dt) override;
    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;

    void setLevelId(int id);
    int getLevelId() const { return levelId; }
    bool isUnlocked() const { return unlocked; }
    float getBobOffset() const { return bobOffset; }

private:
    engine::Vec2 basePosition;
    float bobSpeed = 0.1f;
    float bobLimit = 2;
    float bobOffset = 0;
    float bobDirection = -1;
    int levelId = 0;
    bool unlocked = false;
};
