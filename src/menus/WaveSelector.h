#pragma once

#include "framework/GameObject.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine
class Button;

// The sheet of paper on the wave select screen, showing one wave of the zone: any touch drags it
// sideways, a swipe far enough pages to the wave beside it, and the arrows page too.
class WaveSelector final : public GameObject {
public:
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_PREVWAVE = 1;
    static constexpr int STATE_NEXTWAVE = 2;

    // A drag at least this far pages; a shorter one springs back.
    static constexpr int swipeThreshold = 25;
    // Closer than this the sheet settles at once.
    static constexpr float settleDistance = 5;
    // Share of the offset the sheet springs back each frame.
    static constexpr float springBack = 0.3f;
    static constexpr float arrowInset = 75;
    static constexpr float arrowHeight = 2;
    static constexpr float arrowScaleY = 0.8f;
    static constexpr int arrowZOrder = 100;
    static constexpr float padlockRaise = 10;
    static constexpr int padlockZOrder = 1000;
    static constexpr uint8_t lockedGrey = 128;

    // The wave shown, 0-based.
    static inline int selectedWave = 0;

    static WaveSelector* create();
    void postConstruct() override;
    void update(float dt) override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    void next();
    void previous();
    static int getSelectedWave() { return selectedWave; }

    int getState() const { return state; }
    engine::Vec2 getRestPosition() const { return restPosition; }
    Button* getRightArrow() const { return rightArrow; }
    Button* getLeftArrow() const { return leftArrow; }
    bool isPadlockShown() const;
    engine::Sprite* getPreview() const { return preview; }

private:
    void move();
    void slide(float direction);
    void showWave();

    int zone = 0;
    int waveCount = 1;
    bool dragging = false;
    engine::Vec2 lastTouchPoint;
    engine::Vec2 restPosition;
    int state = STATE_NORMAL;
    float slideSpeed = 50;
    float screenWidth = 0;
    int shownWave = -1;
    // Children, not owned.
    Button* rightArrow = nullptr;
    Button* leftArrow = nullptr;
    engine::Sprite* padlock = nullptr;
    engine::Sprite* preview = nullptr;
    // The zone's preview of each wave, looked up once (held by the frame cache).
    std::vector<engine::SpriteFrame*> previews;
};
