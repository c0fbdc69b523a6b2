/*
 * Builds a reference-counted frame that holds on to its texture for as long as it lives.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset,
                                 Size originalSize) {
    return createAutoreleased<SpriteFrame>(texture, rectInPixels, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* tex, Rect rectInPixels, bool isRotated, Vec2 trimOffset,
                       Size untrimmedSize) {
    // Refused before anything is stored, so the destructor then finds no texture to release.
    if (tex == nullptr) return false;
    texture = tex;
    texture->retain();
    rect = rectInPixels;
    rotated = isRotated;
    offset = trimOffset;
    originalSize = untrimmedSize;
    return true;
}

SpriteFrame::~SpriteFrame() {
    if (texture != nullptr) texture->release();
}

} // namespace engine
