#include "framework/GameSprite.h"

#include "framework/GameObject.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <cmath>

GameSprite* GameSprite::create() { return engine::createAutoreleased<GameSprite>(); }

bool GameSprite::init() {
    if (!engine::Sprite::init()) return false;
    scheduleUpdate();
    return true;
}

GameSprite::~GameSprite() {
    for (engine::SpriteFrame* f : frames) f->release();
}

void GameSprite::cacheSprites(const std::string& sheet) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
}

engine::Sprite* GameSprite::loadSprite(const std::string& sheet, const std::string& frameName) {
    cacheSprites(sheet);
    return engine::Sprite::createWithSpriteFrameName(frameName);
}

void GameSprite::setFrameList(std::vector<engine::SpriteFrame*> list) {
    for (engine::SpriteFrame* f : list) f->retain();
    for (engine::SpriteFrame* f : frames) f->release();
    frames = std::move(list);
}

void GameSprite::showFrame(int index) {
    if (index >= 0 && index < getNumberOfFrames()) setSpriteFrame(frames[index]);
}

void GameSprite::setSprite(const std::string& sheet, const std::string& baseName,
                           int frameCount) {
    cacheSprites(sheet);
    std::vector<engine::SpriteFrame*> list;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (int n = 1; n <= frameCount; ++n) {
        // A missing frame is reported by the cache and left out, so the animation still plays.
        if (engine::SpriteFrame* f = cache->getSpriteFrameByName(baseName + std::to_string(n)))
            list.push_back(f);
    }
    setFrameList(std::move(list));
    showFrame(0);
    frameIndex = 0;
    setAnchorPoint({0, 0});
    if (getTexture() != nullptr) getTexture()->setAliasTexParameters();
    framePeriod = 1.0f / VisualConstants::defaultSpriteFramesPerSecond;
    collisionBox = getBoundingBox();
    setOrigin(origin);
}

void GameSprite::setSprite(const SpriteData& data) {
    setSprite(data.sheet, data.baseName, data.frameCount);
}

void GameSprite::setSprite(engine::Sprite* sprite) {
    if (sprite == nullptr) return;
    engine::SpriteFrame* frame = sprite->getSpriteFrame();
    if (frame != nullptr) setSpriteFrame(frame);
    setPosition(sprite->getPosition());
    if (getTexture() != nullptr) getTexture()->setAliasTexParameters();
    setFrameList(frame != nullptr ? std::vector<engine::SpriteFrame*>{frame}
                                  : std::vector<engine::SpriteFrame*>{});
    framePeriod = 1.0f / VisualConstants::defaultSpriteFramesPerSecond;
    setOrigin(origin);
}

engine::SpriteFrame* GameSprite::getSpriteFrame() const {
    return frames.empty() ? nullptr : frames.front();
}

void GameSprite::setSpriteFrames(const std::vector<engine::SpriteFrame*>& list) {
    setFrameList(list);
}

void GameSprite::setFps(int fps) { framePeriod = fps == 0 ? -1.0f : 1.0f / fps; }

int GameSprite::getFps() const {
    // The period is always 1/fps; rounding undoes the float error that truncation would turn
    // into one frame per second less (30 would read back as 29).
    return framePeriod < 0 ? 0 : static_cast<int>(std::lround(1.0 / framePeriod));
}

void GameSprite::setFrameIndex(int index) {
    if (frames.empty() || index < 0) return;
    frameIndex = index % getNumberOfFrames();
    showFrame(frameIndex);
}

void GameSprite::setOrigin(engine::Vec2 point) {
    origin = point;
    engine::Rect box = getBoundingBox();
    float w = box.size.width;
    float h = box.size.height;
    if (w == 0 || h == 0) return;
    setAnchorPoint({point.x / w, point.y / h});
}

bool GameSprite::isCollidingWith(GameSprite* other) const {
    auto worldBox = [](const GameSprite* s) {
        const engine::Rect& box = s->collisionBox;
        engine::Vec2 corner = s->convertToWorldSpace(box.origin);
        return engine::Rect(corner, box.size);
    };
    return other != nullptr && worldBox(this).intersectsRect(worldBox(other));
}

void GameSprite::update(float dt) {
    if (GameState::getInstance()->paused && !playWhenPaused) return;
    if (framePeriod <= 0) return;
    frameTimer += dt;
    while (frameTimer >= framePeriod && framePeriod > 0) {
        frameTimer -= framePeriod;
        int next = frameIndex + 1;
        if (next >= getNumberOfFrames()) {
            next = 0;
            if (animationFinishedCallbackObject != nullptr)
                animationFinishedCallbackObject->animationEnd();
        }
        if (framePeriod > 0) {
            frameIndex = next;
            showFrame(next);
        }
    }
}
