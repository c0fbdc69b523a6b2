#pragma once

#include "framework/GameObject.h"

// The hover cat's shot: a red beam that flares open and shut across Tom, then goes. It only
// shows the hit; the cat has already dealt the damage.
class HoverCatLaser final : public GameObject {
public:
    // Vertical scale change per frame.
    static constexpr float scaleSpeed = 0.2f;
    static constexpr float timeToDisplay = 0.2f;

    static HoverCatLaser* create() { return engine::createAutoreleased<HoverCatLaser>(); }

    void postConstruct() override;
    void update(float dt) override;

private:
    float timer = 0;
};
