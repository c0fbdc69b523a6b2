#pragma once

#include "framework/GameObject.h"

#include <functional>
#include <string>
#include <vector>

// The game's push button: three frames (up, pressed, disabled) and an action run when a touch
// that began on it ends on it. Buttons never swallow touches: overlapping buttons all act.
class Button : public GameObject {
public:
    static constexpr int STATE_UP = 0;
    static constexpr int STATE_PRESSED = 1;
    static constexpr int STATE_DISABLED = 2;

    static Button* create();
    // A button showing `frame` of `sheet`, running `action`, added to `parent` at depth `z` and
    // set up; nullptr if it could not be made.
    static Button* addTo(engine::Node* parent, const std::string& sheet, const std::string& frame,
                         int z, std::function<void()> action);

    // The three-frame animation `frame` of `sheet`; the collision box becomes the picture's and
    // the button takes the frame's name.
    void setButtonSprite(const std::string& sheet, const std::string& frame);
    void setCallback(std::function<void()> action) { callback = std::move(action); }
    // false disables; true turns a disabled button up and leaves an up or pressed one as it is.
    void setEnabled(bool enabled);
    int getState() const { return state; }
    // What a tap on it does, for a key that stands for it (Esc for a back button); nothing while
    // it is disabled or hidden.
    void activate();

    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    // Says that this button's touch area overlaps `other`'s because the screen lays them out so
    // (a tap there presses both). Not owned, never followed: only compared with what is shown.
    void allowOverlapWith(const engine::Node* other) { overlapPartners.push_back(other); }
    const std::vector<const engine::Node*>& getOverlapPartners() const { return overlapPartners; }

private:
    void show(int newState);

    int state = STATE_UP;
    std::function<void()> callback;
    std::vector<const engine::Node*> overlapPartners;
};
