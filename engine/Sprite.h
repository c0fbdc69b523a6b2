#pragma once

#include "engine/Node.h"
#include "engine/Renderer.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture;

// Shows one sprite frame; its content size is the frame's untrimmed size.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the shared frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    // A whole image file.
    static Sprite* create(const std::string& imageFile);
    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame);
    ~Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame; }
    Texture* getTexture() const;

    void setFlippedX(bool f) {
        flippedX = f;
        forgetPlacedCopy();
    }
    void setFlippedY(bool f) {
        flippedY = f;
        forgetPlacedCopy();
    }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The quad this sprite draws (also used by ProgressTimer).
    Renderer::Quad makeQuad() const;

private:
    void forgetPlacedCopy() { placedForHeight = nothingPlaced; }

    static constexpr int nothingPlaced = -1;

    SpriteFrame* frame = nullptr;
    bool flippedX = false;
    bool flippedY = false;
    // The copy drawn last time, kept with the transform and target height it was worked out for:
    // most sprites hold still from one frame to the next, and draw it again as it is.
    int placedForHeight = nothingPlaced;
    AffineTransform placedFor;
    Renderer::PlacedCopy placed;
};

} // namespace engine
