#pragma once

#include "framework/GameSprite.h"

// Tom's free right hand, drawn over his body while his weapon needs only one; it shows the same
// damage stage as the body.
class TomEmptyRightArm final : public GameSprite {
public:
    static constexpr engine::Vec2 handOrigin{5, 27};

    static TomEmptyRightArm* create();
    bool init() override;
    void update(float dt) override;

private:
    // The damage stage shown, so the frames are only looked up when it changes.
    int shownStage = 0;
};
