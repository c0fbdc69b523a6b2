#pragma once

#include "framework/GameObject.h"

#include <array>

namespace engine {
class Label;
}
class Pages;

// A sheet of paper with the current ally's name and story that slides up over the ally store.
// It can be dragged; let go, it springs back so that it neither leaves the top of the screen nor
// shows its end too high.
class BioPage final : public GameObject {
public:
    static constexpr int STATE_FREE = 0;
    static constexpr int STATE_TRANSITION = 1;
    static constexpr float entrySpeed = 10;
    static constexpr int middlePieces = 4;
    static constexpr engine::Vec2 restPosition{47, -10};

    static const std::array<const char*, 11> names;
    static const std::array<const char*, 11> bios;

    static BioPage* create();
    void postConstruct() override;
    void update(float dt) override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    void show() { setDisplayed(true); }
    void hide() { setDisplayed(false); }
    void setDisplayed(bool shown);
    bool isDisplayed() const { return displayed; }
    int getState() const { return state; }
    void setPages(Pages* book) { pages = book; }
    float getTopPieceHeight() const { return topHeight; }
    float getMiddlePieceHeight() const { return middleHeight; }
    engine::Label* getNameLabel() const { return nameLabel; }

private:
    bool displayed = false;
    int state = STATE_FREE;
    bool dragging = false;
    engine::Vec2 lastTouch;
    float topHeight = 0;
    float middleHeight = 0;
    int shownId = -1;
    Pages* pages = nullptr; // the book whose page is described; not owned
    engine::Label* nameLabel = nullptr;
    engine::Label* bioLabel = nullptr;
};
