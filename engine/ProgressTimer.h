#pragma once

#include "engine/Node.h"

namespace engine {

class Sprite;

// A radial pie over a sprite: `percentage` (0-100) of it is shown, swept clockwise from
// 12 o'clock around the midpoint. A negative x scale mirrors it so it sweeps the other way.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL };

    static ProgressTimer* create(Sprite* sprite);
    bool init(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type t) { type = t; }
    Type getType() const { return type; }
    void setPercentage(float p);
    float getPercentage() const { return percentage; }
    Sprite* getSprite() const { return sprite; }
    void setMidpoint(Vec2 m) { midpoint = m; }
    Vec2 getMidpoint() const { return midpoint; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Sprite* sprite = nullptr;
    Type type = Type::RADIAL;
    float percentage = 0;
    Vec2 midpoint{0.5f, 0.5f};
};

} // namespace engine
