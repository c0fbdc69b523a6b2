#include "hud/AchievementUnlockedNotification.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "hud/Banner.h"
#include "state/Audio.h"

namespace {
constexpr int bannerZOrder = 6000;
} // namespace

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

void AchievementUnlockedNotification::display() {
    if (displayed) return;
    GameArea* area = GameArea::getCurrentGameArea();
    if (area == nullptr) return;
    AchievementUnlockedNotification* banner = create();
    if (banner == nullptr) return;
    area->addChild(banner, bannerZOrder);
    banner->postConstruct();
    displayed = true;
    shown = banner;
}

void AchievementUnlockedNotification::postConstruct() {
    Banner::show(this, "achievementUnlockedNotification");
    getGameSprite()->setPlayWhenPaused(true);
    Banner::place(this);
    Audio::playDialogue("announcer_achievementUnlocked.m4a");
    scheduleOnce([this](float) { disappear(); }, displayTime, "disappear");
}

void AchievementUnlockedNotification::disappear() {
    displayed = false;
    if (shown == this) shown = nullptr;
    Banner::dismiss(this);
}
