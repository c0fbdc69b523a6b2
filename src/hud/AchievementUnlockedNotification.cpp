#include "hud/AchievementUnlockedNotification.h"

#include "framework/GameSprite.h"
#include "hud/Banner.h"

#include "engine/Label.h"

AchievementUnlockedNotification* AchievementUnlockedNotification::create() {
    return engine::createAutoreleased<AchievementUnlockedNotification>();
}

AchievementUnlockedNotification::~AchievementUnlockedNotification() {
    // Torn down with its level before its time was up: nothing else would ever clear the flag,
    // and no later achievement would get a banner.
    if (shown == this) {
        shown = nullptr;
        displayed = false;
    }
}

void AchievementUnlockedNotification::display(const std::string& title) {
    AchievementUnlockedNotification* banner =
        Banner::displayOnce<AchievementUnlockedNotification>(displayed);
    if (banner == nullptr) return;
    shown = banner;
    if (title.empty()) return;
    banner->titleLabel = engine::Label::createWithTTF(title, "font_taile.ttf", titleFontSize,
                                                      engine::TextHAlignment::CENTER);
    if (banner->titleLabel == nullptr) return;
    banner->titleLabel->setPosition(titlePosition);
    banner->addChild(banner->titleLabel, 1);
}

const std::string& AchievementUnlockedNotification::getTitle() const {
    static const std::string none;
    return titleLabel != nullptr ? titleLabel->getString() : none;
}

void AchievementUnlockedNotification::postConstruct() {
    // It may come up over a frozen world and must still blink.
    getGameSprite()->setPlayWhenPaused(true);
    Banner::open(this, {Banner::sheet, "achievementUnlockedNotification", Banner::frameCount},
                 "announcer_achievementUnlocked.m4a", displayTime, [this](float) { disappear(); });
}

void AchievementUnlockedNotification::disappear() {
    displayed = false;
    if (shown == this) shown = nullptr;
    Banner::dismiss(this);
}
