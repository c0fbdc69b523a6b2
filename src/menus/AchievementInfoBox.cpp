/*
 * Builds the box that presents one achievement and slides it up and down. postConstruct stores the
 * box in the static shown pointer, and the static setters write through it, so callers need no box
 * of their own. setDisplay and dismiss only choose a direction and set midTransition; update then
 * moves the box one step per frame until it reaches an end of its travel.
 */
#include "menus/AchievementInfoBox.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "state/AchievementData.h"
#include "state/GameState.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* sheet = "menu_survival";
constexpr engine::Vec2 iconPosition{180, 62};
constexpr engine::Vec2 titlePosition{48, 69};
constexpr engine::Vec2 descriptionPosition{15, 50};
constexpr engine::Vec2 dismissPosition{200, 55};
constexpr float descriptionWidth = 195;
constexpr int powerupAchievement = 4;
} // namespace

AchievementInfoBox* AchievementInfoBox::create() {
    return engine::createAutoreleased<AchievementInfoBox>();
}

AchievementInfoBox::~AchievementInfoBox() {
    // Another box may have registered itself before this one is destroyed, so the pointer is
    // cleared only while it still names this box.
    if (shown == this) shown = nullptr;
}

void AchievementInfoBox::postConstruct() {
    shown = this;
    // The flags are static and outlive a box, so a new one has to start them afresh.
    display = false;
    midTransition = false;
    // The box must be placed before this call: the position it has now becomes the lower end of
    // its travel.
    restPosition = getPosition();
    GameSprite* box = getGameSprite();
    box->setSprite(sheet, "achievementInfoBox", 1);
    float width = box->getContentSize().width;

    achievementIcon = menuPicture("sprite_ingame", "achievementGrusha");
    if (achievementIcon != nullptr) {
        achievementIcon->setPosition(iconPosition);
        addChild(achievementIcon);
    }
    achievementTitleLabel =
        engine::Label::createWithTTF("", "font_taile.ttf", 16, engine::TextHAlignment::LEFT, width);
    if (achievementTitleLabel != nullptr) {
        achievementTitleLabel->setAnchorPoint({0, 0.5f});
        achievementTitleLabel->setPosition(titlePosition);
        addChild(achievementTitleLabel);
    }
    achievementDescriptionLabel = engine::Label::createWithTTF(
        "", "font_taile.ttf", 12, engine::TextHAlignment::LEFT, descriptionWidth);
    if (achievementDescriptionLabel != nullptr) {
        // Anchored by its top left corner, so a longer text grows downwards from the fixed
        // position.
        achievementDescriptionLabel->setAnchorPoint({0, 1});
        achievementDescriptionLabel->setPosition(descriptionPosition);
        addChild(achievementDescriptionLabel);
    }
    if (Button* close =
            Button::addTo(this, sheet, "achievementInfoDismissButton", 0, [this] { dismiss(); }))
        close->setPosition(dismissPosition);
    scheduleUpdate();
}

engine::Label* AchievementInfoBox::getDescriptionLabel() {
    return shown != nullptr ? shown->achievementDescriptionLabel : nullptr;
}

void AchievementInfoBox::setAchievementData(const AchievementData& record) {
    if (shown == nullptr) return;
    // Keeps the address, not a copy, so the record must stay alive for as long as the box may use
    // it.
    shown->achievementData = &record;
    const GameState* state = GameState::getInstance();
    bool earned = state->achievementUnlocked[record.id];
    if (shown->achievementIcon != nullptr) {
        // The frame name is the base name with "1" added: a base name of "achievementGrusha" gives
        // "achievementGrusha1".
        shown->achievementIcon->setSpriteFrame(std::string(record.icon.baseName) + "1");
        shown->achievementIcon->setColor(earned ? engine::Color3B{255, 255, 255} : lockedTint);
    }
    if (shown->achievementTitleLabel != nullptr)
        shown->achievementTitleLabel->setString(record.title);
    std::string text = record.description;
    // Progress is counted for the kills and the powerups.
    int progress = -1;
    // A progress of -1 marks an achievement without a count, so that a real count of 0 is still
    // shown.
    int threshold = 0;
    if (record.catsKilled > 0) {
        progress = state->survivalCatsKilled;
        threshold = record.catsKilled;
    } else if (record.id == powerupAchievement) {
        progress = state->survivalPowerupsUsed;
        threshold = record.powerupsUsed;
    }
    // The count is capped at the threshold: 130 kills towards 100 add " (100/100)", and none add "
    // (0/100)".
    if (progress >= 0)
        text += " (" + std::to_string(std::min(progress, threshold)) + "/" +
                std::to_string(threshold) + ")";
    if (shown->achievementDescriptionLabel != nullptr)
        shown->achievementDescriptionLabel->setString(text);
}

void AchievementInfoBox::setDisplay(bool show) {
    // Asking for the state already chosen starts nothing; a change in mid-move turns the box round
    // from where it is.
    if (show != display) midTransition = true;
    display = show;
}

void AchievementInfoBox::dismiss() {
    // Reads display before the next line clears it; the other way round the box would never start
    // down.
    midTransition = display;
    display = false;
}

void AchievementInfoBox::update(float) {
    if (!midTransition) return;
    float y = getPositionY();
    if (display) {
        // The step is per call and not scaled by time. With a travel of 81 and a step of 6 the
        // full rise takes 14 calls: 13 steps make 78, and the minimum cuts the last one to 3.
        float top = restPosition.y + travelDistanceY;
        y = std::min(y + transitionSpeed, top);
        if (y >= top) midTransition = false;
    } else {
        y = std::max(y - transitionSpeed, restPosition.y);
        if (y <= restPosition.y) midTransition = false;
    }
    setPositionY(y);
}
