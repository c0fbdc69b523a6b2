#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

namespace engine {

class Texture;

// A rectangle of a texture as a sheet packer stores it: possibly trimmed (with the offset of the
// trimmed rectangle's centre from the untrimmed centre, y up) and possibly turned 90 degrees.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset,
                               Size originalSize);
    bool init(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset, Size originalSize);
    ~SpriteFrame() override;

    Texture* getTexture() const { return texture; }
    // In the texture, unrotated size (width and height as drawn).
    const Rect& getRect() const { return rect; }
    bool isRotated() const { return rotated; }
    const Vec2& getOffset() const { return offset; }
    // The untrimmed size: the content size of a sprite showing this frame.
    const Size& getOriginalSize() const { return originalSize; }

private:
    Texture* texture = nullptr;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

} // namespace engine
