/*
 * Turns a sprite frame into a quad and draws it through the renderer. Creating a sprite from a
 * frame, a frame name or an image file ends in setSpriteFrame, which holds a reference to the
 * frame and takes the content size from it. draw keeps the copy placed last time and repeats it
 * while the transform and target height match, so a change of frame or flip has to drop that copy.
 */
#include "engine/Sprite.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) return nullptr;
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Sprite* Sprite::create(const std::string& imageFile) {
    Texture* texture = Texture::createWithFile(imageFile);
    if (texture == nullptr) return nullptr;
    Size size = texture->getPixelSize();
    // An empty image gives no sprite. Otherwise the frame covers the whole texture, untrimmed and
    // unrotated.
    if (size.width <= 0 || size.height <= 0) return nullptr;
    return createWithSpriteFrame(
        SpriteFrame::create(texture, Rect(Vec2(), size), false, Vec2(), size));
}

bool Sprite::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* f) {
    if (!init()) return false;
    setSpriteFrame(f);
    return f != nullptr;
}

Sprite::~Sprite() {
    if (frame != nullptr) frame->release();
}

void Sprite::setSpriteFrame(SpriteFrame* f) {
    // Null keeps the frame already shown, so a name the cache does not know leaves the sprite as
    // it was.
    if (f == nullptr || f == frame) return;
    f->retain();
    if (frame != nullptr) frame->release();
    frame = f;
    // draw compares only the transform and the height, so without this it would go on showing the
    // old frame.
    forgetPlacedCopy();
    setContentSize(frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

Texture* Sprite::getTexture() const {
    return frame != nullptr ? frame->getTexture() : nullptr;
}

Renderer::Quad Sprite::makeQuad() const {
    Renderer::Quad quad;
    if (frame == nullptr) return quad;
    const Rect& rect = frame->getRect();
    const Size& original = frame->getOriginalSize();
    quad.texture = frame->getTexture();
    quad.source = rect;
    quad.rotated = frame->isRotated();
    quad.width = rect.size.width;
    quad.height = rect.size.height;
    // The trimmed picture sits at the frame's offset from the untrimmed centre; a flip mirrors
    // where it sits as well as the picture.
    float x = (original.width - rect.size.width) / 2 + frame->getOffset().x;
    float y = (original.height - rect.size.height) / 2 + frame->getOffset().y;
    // With an original width of 100, a trimmed width of 60 and an offset of 5, x is 20 + 5 = 25;
    // flipped it becomes 100 - 25 - 60 = 15.
    if (flippedX) x = original.width - x - rect.size.width;
    if (flippedY) y = original.height - y - rect.size.height;
    quad.offset = Vec2(x, y);
    quad.flipX = flippedX;
    quad.flipY = flippedY;
    quad.color = getColor();
    quad.opacity = getOpacity();
    return quad;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (frame == nullptr) return;
    // The same frame, flips, transform and target give the same copy: only the tint is new.
    if (placedForHeight != renderer.height() || !(placedFor == nodeToWorld)) {
        Renderer::Quad quad = makeQuad();
        if (!renderer.placeUpright(quad, nodeToWorld, placed)) {
            // No copy was placed for this transform, so the next draw must not take `placed` for a
            // usable one.
            forgetPlacedCopy();
            renderer.drawQuad(quad, nodeToWorld);
            return;
        }
        placedFor = nodeToWorld;
        placedForHeight = renderer.height();
    }
    renderer.drawCopy(placed, getColor(), getOpacity());
}

} // namespace engine
