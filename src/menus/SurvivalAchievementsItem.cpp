/*
 * Builds one row of the achievement list and fills it from a record. A touch on the row notes the
 * finger's height, and displayInfo() compares it with the latest height to tell a tap from a
 * scroll before it opens the shared info box. Call postConstruct() before setAchievement(), since
 * it makes the label and icon that the record fills. Whoever moves the row must call
 * afterMovement() to bring its look up to date.
 */
#include "menus/SurvivalAchievementsItem.h"

#include "framework/GameSprite.h"
#include "menus/AchievementInfoBox.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "state/AchievementData.h"
#include "state/GameState.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cmath>

namespace {
constexpr const char* sheet = "menu_survival";
constexpr engine::Vec2 iconPosition{137, 5};
constexpr float titleX = 6;
constexpr float titleMargin = 30;
constexpr int buttonZOrder = 500;
constexpr int labelZOrder = 1000;
} // namespace

SurvivalAchievementsItem* SurvivalAchievementsItem::create() {
    return engine::createAutoreleased<SurvivalAchievementsItem>();
}

void SurvivalAchievementsItem::postConstruct() {
    GameSprite* row = getGameSprite();
    row->setSprite(sheet, "achievementsItem", 5);
    row->setFps(0);
    row->setFrameIndex(frontFrame);
    engine::Size size = row->getContentSize();
    infoButton = Button::addTo(this, sheet, "achievementsItemButton", buttonZOrder,
                               [this] { displayInfo(); });
    titleLabel = engine::Label::createWithTTF(
        "", "font_taile.ttf", 16, engine::TextHAlignment::LEFT, size.width - titleMargin);
    if (titleLabel != nullptr) {
        titleLabel->setAnchorPoint({0, 0.5f});
        titleLabel->setPosition(titleX, row->getCollisionBox().size.height / 2);
        addChild(titleLabel, labelZOrder);
    }
    icon = menuPicture("sprite_ingame", "achievementGrusha");
    if (icon != nullptr) {
        icon->setAnchorPoint({0, 0});
        icon->setPosition(iconPosition);
        addChild(icon, labelZOrder);
    }
}

void SurvivalAchievementsItem::setAchievement(const AchievementData& data) {
    // Keeps a pointer to the record, not a copy, so the record must outlive the row; displayInfo()
    // reads it later.
    record = &data;
    achievementId = data.id;
    if (titleLabel != nullptr) titleLabel->setString(data.title);
    if (icon != nullptr) {
        icon->setSpriteFrame(std::string(data.icon.baseName) + "1");
        bool earned = GameState::getInstance()->achievementUnlocked[data.id];
        // White leaves the picture's own colours unchanged.
        icon->setColor(earned ? engine::Color3B{255, 255, 255} : AchievementInfoBox::lockedTint);
    }
}

bool SurvivalAchievementsItem::onTouchStart(engine::Touch*, engine::Event*) {
    touchStartY = GameState::getInstance()->lastTouchY;
    return false;
}

void SurvivalAchievementsItem::displayInfo() {
    if (record == nullptr) return;
    // Distance counts both up and down: a finger that ended 4 points away still opens the box, one
    // 5 points away does not.
    if (std::fabs(GameState::getInstance()->lastTouchY - touchStartY) >= tapSlop) return;
    AchievementInfoBox::setAchievementData(*record);
    AchievementInfoBox::setDisplay(true);
}

void SurvivalAchievementsItem::afterMovement() {
    float y = getPositionY();
    setVisible(y >= visibleFromY && y < visibleBelowY);
    // The frame follows the height from top to bottom: y = 83 gives 0, 80 gives 1, 40 gives 2, 0
    // gives 3 and -8 gives 4.
    int frame = y >= 83 ? 0 : y >= 75 ? 1 : y > 4 ? 2 : y > -4 ? 3 : 4;
    getGameSprite()->setFrameIndex(frame);
    if (infoButton != nullptr) {
        infoButton->setVisible(frame == frontFrame);
        infoButton->setEnabled(frame == frontFrame);
    }
}
