/*
 * Scrolls one street piece by the shared scroll speed. Each step moves it, sorts its depth, then
 * either replaces it or, for the last piece, looks after the exit. The last piece shows its arrow
 * once and ends the wave once, which stops the scrolling through GameState.
 */
#include "world/BackgroundSection.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "hud/NextLevelArrow.h"
#include "level/Level.h"
#include "state/GameState.h"
#include "world/BackgroundController.h"
#include "world/BackgroundSectionData.h"
#include "world/SectionSetup.h"

BackgroundSection* BackgroundSection::create() {
    return engine::createAutoreleased<BackgroundSection>();
}

bool BackgroundSection::init() {
    if (!GameObject::init()) return false;
    scheduleUpdate();
    return true;
}

void BackgroundSection::update(float dt) {
    stepUnlessPaused(dt);
}

void BackgroundSection::step(float) {
    if (backgroundSectionData == nullptr) return;
    GameState* state = GameState::getInstance();
    float x = getPositionX() - state->scrollSpeed;
    setPositionX(x);
    // Most steps leave the z-order as it was; only a change is worth moving the piece.
    int z = static_cast<int>(1000 - x);
    if (getParent() != nullptr && z != getLocalZOrder()) getParent()->reorderChild(this, z);

    float width = backgroundSectionData->width;
    // A piece 173 wide is replaced at x -373, when its right edge is 200 points off screen.
    if (x <= -width - replaceMargin) {
        SectionSetup::replace(this, backgroundController,
                              &BackgroundController::createBackgroundSection, state->scrollSpeed);
        // The piece has left the tree and may already be freed, so no member may be touched after
        // this.
        return;
    }
    if (!isLast) return;
    if (!arrowShown) showExitArrow();
    if (x + width <= VisualConstants::gameWidth) {
        endWave();
        // Later steps would otherwise end the wave again, as the right edge stays in view.
        isLast = false;
    }
}

void BackgroundSection::showExitArrow() {
    arrowShown = true;
    NextLevelArrow* arrow = NextLevelArrow::create();
    if (arrow == nullptr) return;
    // Taking offsetY off cancels the piece's own offset, so the arrow hangs at the same height on
    // every piece.
    arrow->setPosition(backgroundSectionData->width - arrowInsetX,
                       -arrowDropY - backgroundSectionData->offsetY);
    addChild(arrow, arrowZOrder);
    arrow->postConstruct();
}

void BackgroundSection::endWave() {
    GameState* state = GameState::getInstance();
    // The party walks on at the speed the street was passing them.
    state->playerWalkSpeed = state->scrollSpeed;
    // Must follow the copy to playerWalkSpeed, or the party would get a speed of 0.
    state->scrollSpeed = 0;
    state->waveInProgress = false;
    state->shootingEnabled = false;
    Level::endLevel();
}
