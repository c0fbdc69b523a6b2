#pragma once

#include "framework/SpriteData.h"

#include "engine/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteFrame;
}
class GameObject;

// The game's animated sprite: plays a list of sheet frames at a fixed rate, with an origin given
// in points, a collision box, and a call to its owner each time the animation wraps.
class GameSprite : public engine::Sprite {
public:
    static GameSprite* create();
    bool init() override;
    ~GameSprite() override;

    static void cacheSprites(const std::string& sheet);
    // Loads the sheet and puts the animation's frame list together now, so that the first
    // sprite to show it in play builds nothing.
    static void preloadAnimation(const SpriteData& data);
    static void preloadAnimation(std::string_view sheet, std::string_view baseName, int frameCount);
    // A plain engine sprite showing one frame of a sheet.
    static engine::Sprite* loadSprite(const std::string& sheet, const std::string& frameName);

    void setSprite(std::string_view sheet, std::string_view baseName, int frameCount);
    void setSprite(const SpriteData& data);
    // Takes the look of an engine sprite as a one-frame animation.
    void setSprite(engine::Sprite* sprite);
    engine::Sprite* getSprite() { return this; }
    engine::SpriteFrame* getSpriteFrame() const;
    const std::vector<engine::SpriteFrame*>& getSpriteFrames() const;
    // Replaces the frame list; the shown frame and the index stay as they are.
    void setSpriteFrames(const std::vector<engine::SpriteFrame*>& list);
    // Plays the other sprite's frame list, shared rather than copied.
    void shareSpriteFrames(const GameSprite& other) { setFrameList(other.frames); }
    int getNumberOfFrames() const { return frames ? static_cast<int>(frames->size()) : 0; }

    // 0 stops the animation on the frame shown.
    void setFps(int fps);
    int getFps() const;
    void setFrameIndex(int index);
    int getFrameIndex() const { return frameIndex; }

    // The anchor given in points from the lower-left corner of the current (scaled) size.
    void setOrigin(engine::Vec2 point);
    engine::Vec2 getOrigin() const { return origin; }
    void setCollisionBox(const engine::Rect& box) { collisionBox = box; }
    const engine::Rect& getCollisionBox() const { return collisionBox; }
    // Whether the two collision boxes, taken to world space by their lower-left corners,
    // intersect (touching edges count).
    bool isCollidingWith(GameSprite* other) const;

    void setAnimationFinishedCallbackObject(GameObject* object) {
        animationFinishedCallbackObject = object;
    }
    void setPlayWhenPaused(bool play) { playWhenPaused = play; }
    bool getPlayWhenPaused() const { return playWhenPaused; }

    void update(float dt) override;

private:
    using FrameList = std::shared_ptr<const std::vector<engine::SpriteFrame*>>;
    void setFrameList(const FrameList& list);
    void showFrame(int index);

    // Shared with the animation table and every sprite playing the same animation; never
    // changed once made, so a sprite showing a cat costs no list of its own. Each frame is
    // retained by every sprite holding the list, so a list outliving the sheet still draws.
    FrameList frames;
    int frameIndex = 0;
    float frameTimer = 0;
    float framePeriod = 1.0f;
    bool playWhenPaused = false;
    engine::Rect collisionBox;
    engine::Vec2 origin;
    // Not owned: the owner holds the sprite.
    GameObject* animationFinishedCallbackObject = nullptr;
};
