#pragma once

#include "framework/GameObject.h"

struct BackgroundSectionData;
class BackgroundController;

// One background piece: moves with the world, hands over to the next piece once it is well past
// the left edge, and, as the last piece of a career wave, ends the wave when its end is in view.
class BackgroundSection : public GameObject {
public:
    // Points past the left edge before a piece is replaced, so the overhang of its right-hand
    // neighbour never shows a gap.
    static constexpr float replaceMargin = 200;
    // The exit arrow hangs from the top of the last piece, near its right end, above the cats.
    static constexpr float arrowInsetX = 10;
    static constexpr float arrowDropY = 25;
    static constexpr int arrowZOrder = 6000;

    static BackgroundSection* create();
    bool init() override;
    void update(float dt) override;
    void step(float dt) override;

    void setBackgroundController(BackgroundController* controller) {
        backgroundController = controller;
    }
    void setBackgroundSectionData(const BackgroundSectionData* data) {
        backgroundSectionData = data;
    }
    const BackgroundSectionData* getBackgroundSectionData() const { return backgroundSectionData; }
    void setIsLast(bool last) { isLast = last; }
    bool getIsLast() const { return isLast; }

private:
    void showExitArrow();
    void endWave();

    BackgroundController* backgroundController = nullptr;
    const BackgroundSectionData* backgroundSectionData = nullptr;
    bool isLast = false;
    bool arrowShown = false;
};
