#include "framework/GameSprite.h"

#include "framework/GameObject.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <cmath>
#include <map>
#include <string_view>
#include <tuple>

namespace {

// The frame lists of animations put together before, by sheet, base name and frame count, so
// that putting an animation on again (a cat's death, Tom's next damage stage) builds no names
// and no list; the sprites showing an animation share its list. The frames belong to the sheet
// cache and are not retained by the table: whenever the cache drops or replaces any frame, every
// list is built again (sprites keep theirs, and the frames in it, until they change animation).
class AnimationLists {
public:
    struct Key {
        std::string sheet;
        std::string baseName;
        int frameCount;
    };
    struct KeyView {
        std::string_view sheet;
        std::string_view baseName;
        int frameCount;
    };
    struct Less {
        using is_transparent = void;
        // Both sides as views: tuples of a string and a view do not compare under every compiler.
        using Viewed = std::tuple<std::string_view, std::string_view, int>;
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return Viewed(a.sheet, a.baseName, a.frameCount) <
                   Viewed(b.sheet, b.baseName, b.frameCount);
        }
    };

    using FrameList = std::shared_ptr<const std::vector<engine::SpriteFrame*>>;

    const FrameList& get(std::string_view sheet, std::string_view baseName, int frameCount) {
        forgetIfFramesChanged();
        auto found = lists.find(KeyView{sheet, baseName, frameCount});
        if (found != lists.end()) return found->second;
        GameSprite::cacheSprites(std::string(sheet));
        std::vector<engine::SpriteFrame*> list;
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (int n = 1; n <= frameCount; ++n) {
            // In a name kept for the purpose, whose room outgrows the longest name once.
            name.assign(baseName);
            name += std::to_string(n);
            // A missing frame is reported by the cache and left out, so the animation still
            // plays. Such a list is not kept, so the gap is reported each time it is asked for.
            if (engine::SpriteFrame* f = cache->getSpriteFrameByName(name)) list.push_back(f);
        }
        if (static_cast<int>(list.size()) != frameCount) {
            incomplete = std::make_shared<const std::vector<engine::SpriteFrame*>>(std::move(list));
            return incomplete;
        }
        // Loading the sheet may itself have replaced frames other lists hold.
        forgetIfFramesChanged();
        return lists
            .emplace(Key{std::string(sheet), std::string(baseName), frameCount},
                     std::make_shared<const std::vector<engine::SpriteFrame*>>(std::move(list)))
            .first->second;
    }

private:
    void forgetIfFramesChanged() {
        uint64_t now = engine::SpriteFrameCache::getFrameChanges();
        if (now == framesAsOf) return;
        lists.clear();
        framesAsOf = now;
    }

    std::map<Key, FrameList, Less> lists;
    FrameList incomplete;
    std::string name;
    uint64_t framesAsOf = engine::SpriteFrameCache::getFrameChanges();
};

AnimationLists& animationLists() {
    static AnimationLists shared;
    return shared;
}

} // namespace

GameSprite* GameSprite::create() {
    return engine::createAutoreleased<GameSprite>();
}

bool GameSprite::init() {
    if (!engine::Sprite::init()) return false;
    scheduleUpdate();
    return true;
}

GameSprite::~GameSprite() {
    setFrameList(nullptr);
}

void GameSprite::cacheSprites(const std::string& sheet) {
    // By the bare name: the cache knows it without a file name built for every sprite.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void GameSprite::preloadAnimation(const SpriteData& data) {
    preloadAnimation(data.sheet, data.baseName, data.frameCount);
}

void GameSprite::preloadAnimation(std::string_view sheet, std::string_view baseName,
                                  int frameCount) {
    animationLists().get(sheet, baseName, frameCount);
}

engine::Sprite* GameSprite::loadSprite(const std::string& sheet, const std::string& frameName) {
    cacheSprites(sheet);
    return engine::Sprite::createWithSpriteFrameName(frameName);
}

void GameSprite::setFrameList(const FrameList& list) {
    if (list == frames) return;
    if (list)
        for (engine::SpriteFrame* f : *list)
            f->retain();
    if (frames)
        for (engine::SpriteFrame* f : *frames)
            f->release();
    frames = list;
}

void GameSprite::showFrame(int index) {
    if (index >= 0 && index < getNumberOfFrames()) setSpriteFrame((*frames)[index]);
}

void GameSprite::setSprite(std::string_view sheet, std::string_view baseName, int frameCount) {
    setFrameList(animationLists().get(sheet, baseName, frameCount));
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
    setFrameList(frame != nullptr
                     ? std::make_shared<const std::vector<engine::SpriteFrame*>>(1, frame)
                     : nullptr);
    framePeriod = 1.0f / VisualConstants::defaultSpriteFramesPerSecond;
    setOrigin(origin);
}

engine::SpriteFrame* GameSprite::getSpriteFrame() const {
    return getNumberOfFrames() == 0 ? nullptr : frames->front();
}

const std::vector<engine::SpriteFrame*>& GameSprite::getSpriteFrames() const {
    static const std::vector<engine::SpriteFrame*> none;
    return frames ? *frames : none;
}

void GameSprite::setSpriteFrames(const std::vector<engine::SpriteFrame*>& list) {
    setFrameList(std::make_shared<const std::vector<engine::SpriteFrame*>>(list));
}

void GameSprite::setFps(int fps) {
    framePeriod = fps == 0 ? -1.0f : 1.0f / fps;
}

int GameSprite::getFps() const {
    // The period is always 1/fps; rounding undoes the float error that truncation would turn
    // into one frame per second less (30 would read back as 29).
    return framePeriod < 0 ? 0 : static_cast<int>(std::lround(1.0 / framePeriod));
}

void GameSprite::setFrameIndex(int index) {
    if (getNumberOfFrames() == 0 || index < 0) return;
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
