/*
 * Makes a row for each achievement record and moves all rows together in fixed steps, turning the
 * drum's picture by one frame per step. While a finger drags, update() compares its height with
 * the last one noted and steps when the gap is wide enough. With no finger down, it steps the rows
 * back whenever the first is below the top or the last is above its limit.
 */
#include "menus/SurvivalAchievementsList.h"

#include "framework/GameSprite.h"
#include "menus/SurvivalAchievementsItem.h"
#include "state/AchievementData.h"
#include "state/GameState.h"

SurvivalAchievementsList* SurvivalAchievementsList::create() {
    return engine::createAutoreleased<SurvivalAchievementsList>();
}

void SurvivalAchievementsList::postConstruct() {
    GameSprite* drum = getGameSprite();
    drum->setSprite("menu_survival", "achievementsBackground", 3);
    drum->setFps(0);
    drum->setFrameIndex(2);
    top = drum->getContentSize().height - itemHeight + initialItemOffset;
    // The first row starts 96 points below its place, so the spring in update() rolls the list in:
    // 12 steps of 8 points, at 3 points an update, take 32 updates.
    float y = top - firstItemDrop;
    for (const AchievementData& record : AchievementData::achievementData) {
        SurvivalAchievementsItem* item = SurvivalAchievementsItem::create();
        if (item == nullptr) continue;
        item->setPosition(itemOffsetX, y);
        addChild(item);
        item->postConstruct();
        item->setAchievement(record);
        // Hidden until the first step, when afterMovement() decides by height.
        item->setVisible(false);
        items.push_back(item);
        y -= itemHeight + itemSpacing;
    }
    scheduleUpdate();
}

bool SurvivalAchievementsList::onTouchStart(engine::Touch*, engine::Event*) {
    const GameState* state = GameState::getInstance();
    dragging = true;
    lastTouch = {state->lastTouchX, state->lastTouchY};
    return false;
}

bool SurvivalAchievementsList::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    dragging = false;
    return false;
}

void SurvivalAchievementsList::moveItems(int direction) {
    GameSprite* drum = getGameSprite();
    int frames = drum->getNumberOfFrames();
    // The remainder can be negative in C++, so the frame count is added before the second one: of
    // 3 frames, frame 0 turned by +1 gives -1, then 2.
    if (frames > 0)
        drum->setFrameIndex(((drum->getFrameIndex() - direction) % frames + frames) % frames);
    for (SurvivalAchievementsItem* item : items) {
        item->setPositionY(item->getPositionY() + static_cast<float>(direction) * movementSnap);
        item->afterMovement();
    }
}

void SurvivalAchievementsList::update(float) {
    if (items.empty()) return;
    if (dragging) {
        float y = GameState::getInstance()->lastTouchY;
        if (y - lastTouch.y >= movementSnap) {
            moveItems(1);
            // One update makes one step at most, and the finger's height becomes the new start, so
            // a jump of 20 points moves the rows by 8.
            lastTouch.y = y;
        } else if (lastTouch.y - y >= movementSnap) {
            moveItems(-1);
            lastTouch.y = y;
        }
        return;
    }
    int direction = 0;
    if (items.front()->getPositionY() < top)
        direction = 1;
    else if (items.back()->getPositionY() > lowestEnd)
        direction = -1;
    if (direction == 0) return;
    snapAccumulator += endItemSnapSpeed;
    if (snapAccumulator >= movementSnap) {
        // Keeps what is left over, so the speed stays even: 3, 6, 9 makes a step and carries 1 on.
        snapAccumulator -= movementSnap;
        moveItems(direction);
    }
}
