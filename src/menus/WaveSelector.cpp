/*
 * Pages a sheet of paper through the waves of one zone. Touches and arrows do not change the wave
 * themselves: they set the dragging flag, the position or the state, and update acts on these once
 * a frame. The index changes only in slide, when the sheet has left the screen entirely, and the
 * sheet then comes in from the opposite side with the new picture. showWave runs after each move,
 * bringing the index back into range before it is used for lookups.
 */
#include "menus/WaveSelector.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
constexpr const char* sheet = "menu_waveSelect";
constexpr const char* previewSheet = "menu_waveSelectPreviews";
// The preview sits in the upper part of the sheet, clear of the arrows.
constexpr float previewRaise = 14;
} // namespace

WaveSelector* WaveSelector::create() {
    return engine::createAutoreleased<WaveSelector>();
}

void WaveSelector::postConstruct() {
    GameState* game = GameState::getInstance();
    // The index is static and outlives the sheet, so each new sheet starts again from the first
    // wave.
    selectedWave = 0;
    zone = game->currentZone;
    if (zone < 0 || zone >= GameState::zoneCount) zone = 0;
    waveCount = game->wavesInLevel[zone];
    game->reset();

    GameSprite* paper = getGameSprite();
    paper->setSprite(sheet, "waveSelectPaper", 1);
    engine::Size size = paper->getBoundingBox().size;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    screenWidth = visible.width;
    restPosition = {(visible.width - size.width) / 2, (visible.height - size.height) / 2};
    setPosition(restPosition);
    state = STATE_NORMAL;

    GameSprite::cacheSprites(previewSheet);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Names count from 1 while indices count from 0: zone 0 and wave 2 give "zone1w31", the last 1
    // being fixed.
    for (int wave = 0; wave < waveCount; ++wave)
        previews.push_back(cache->getSpriteFrameByName("zone" + std::to_string(zone + 1) + "w" +
                                                       std::to_string(wave + 1) + "1"));
    preview = menuPicture(previewSheet, "zone" + std::to_string(zone + 1) + "w1");
    if (preview != nullptr) {
        preview->setPosition(size.width / 2, size.height / 2 + previewRaise);
        addChild(preview);
    }

    rightArrow =
        Button::addTo(this, sheet, "waveSelectArrowRight", arrowZOrder, [this] { next(); });
    if (rightArrow != nullptr) {
        rightArrow->setScaleY(arrowScaleY);
        rightArrow->setPosition(size.width - arrowInset, arrowHeight);
    }
    leftArrow =
        Button::addTo(this, sheet, "waveSelectArrowRight", arrowZOrder, [this] { previous(); });
    if (leftArrow != nullptr) {
        leftArrow->setScaleY(arrowScaleY);
        // Mirrored about its own left edge, so its box runs leftwards from the inset.
        leftArrow->setScaleX(-1);
        leftArrow->setPosition(arrowInset, arrowHeight);
    }
    padlock = menuPicture(previewSheet, "waveSelectPadlock");
    if (padlock != nullptr) {
        padlock->setPosition(size.width / 2, size.height / 2 + padlockRaise);
        padlock->setVisible(false);
        addChild(padlock, padlockZOrder);
    }
    scheduleUpdate();
    showWave();
}

bool WaveSelector::isPadlockShown() const {
    return padlock != nullptr && padlock->isVisible();
}

// Only the starting point is noted here. While the flag is set, move follows the x kept in
// GameState, so no touch move handler is needed.
bool WaveSelector::onGlobalTouchStart(engine::Touch* touch, engine::Event*) {
    lastTouchPoint = touch->getLocation();
    dragging = true;
    return false;
}

bool WaveSelector::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    dragging = false;
    return false;
}

// The nudge of 51 puts a resting sheet just outside the 50 points that slide treats as arrived.
// Without it the first slide would put the sheet back at rest and the page would never turn.
void WaveSelector::next() {
    setPositionX(getPositionX() - (slideSpeed + 1));
    state = STATE_NEXTWAVE;
}

void WaveSelector::previous() {
    setPositionX(getPositionX() + (slideSpeed + 1));
    state = STATE_PREVWAVE;
}

void WaveSelector::update(float) {
    move();
    showWave();
}

void WaveSelector::move() {
    // A held sheet follows the finger by the change since the last frame, and the early return
    // keeps paging and springing back on hold until release.
    if (dragging) {
        float x = GameState::getInstance()->lastTouchX;
        setPositionX(getPositionX() + (x - lastTouchPoint.x));
        lastTouchPoint.x = x;
        return;
    }
    float d = getPositionX() - restPosition.x;
    if (state == STATE_NORMAL) {
        // An offset to the right asks for the previous wave and one to the left for the next. At
        // either end of the zone there is no such wave, so the sheet springs back however far it
        // was pulled.
        bool waveThatWay = (d > 0 && selectedWave > 0) || (d < 0 && selectedWave < waveCount - 1);
        if (std::abs(static_cast<int>(d)) >= swipeThreshold && waveThatWay) {
            state = d <= 0 ? STATE_NEXTWAVE : STATE_PREVWAVE;
        } else {
            // Each frame keeps 0.7 of the offset: 20 becomes 14, 9.8, 6.86, then 4.8, which is
            // under 5 and snaps to rest. The snap is what ends the motion, since the shrinking
            // alone would not reach zero.
            if (d != 0)
                setPositionX(std::abs(d) < settleDistance ? restPosition.x
                                                          : getPositionX() - springBack * d);
            return;
        }
    }
    slide(state == STATE_NEXTWAVE ? -1.0f : 1.0f);
}

// One frame of paging: `direction` -1 leaves to the left (next wave), +1 to the right.
void WaveSelector::slide(float direction) {
    float d = getPositionX() - restPosition.x;
    // The arrival zone reaches 50 points to each side of rest and a step is 50, so a returning
    // sheet cannot jump over it.
    if (std::abs(d) <= slideSpeed) {
        setPosition(restPosition);
        state = STATE_NORMAL;
        return;
    }
    setPositionX(getPositionX() + direction * slideSpeed);
    float width = getGameSprite()->getBoundingBox().size.width;
    // With a 480 wide screen and a 300 wide sheet resting at 90, next starts from 39 and steps to
    // -311. The right edge is then at -11, so the sheet moves to 480 and the index goes up while
    // nothing can be seen. It steps on to 130, and the following frame settles it at 90.
    if (direction < 0 && getPositionX() + width < 0) {
        setPosition(screenWidth, restPosition.y);
        ++selectedWave;
    } else if (direction > 0 && getPositionX() > screenWidth) {
        setPosition(-width, restPosition.y);
        --selectedWave;
    }
}

void WaveSelector::showWave() {
    const GameState* game = GameState::getInstance();
    if (selectedWave < 0) selectedWave = 0;
    if (selectedWave >= waveCount) selectedWave = waveCount - 1;
    bool unlocked = game->levelWaveUnlocked[zone][selectedWave];
    if (preview != nullptr) {
        // shownWave starts at -1, so the first call sets the picture too. A frame that was not
        // found leaves the previous picture up.
        if (selectedWave != shownWave && previews[selectedWave] != nullptr)
            preview->setSpriteFrame(previews[selectedWave]);
        preview->setColor(unlocked ? engine::Color3B{255, 255, 255}
                                   : engine::Color3B{lockedGrey, lockedGrey, lockedGrey});
    }
    shownWave = selectedWave;
    if (padlock != nullptr) padlock->setVisible(!unlocked);
    // The right arrow depends on fixed numbers, not on waveCount: it is off throughout zone index
    // 4 and from wave index 4 onwards.
    if (rightArrow != nullptr) rightArrow->setEnabled(zone != 4 && selectedWave <= 3);
    if (leftArrow != nullptr) leftArrow->setEnabled(selectedWave > 0);
}
