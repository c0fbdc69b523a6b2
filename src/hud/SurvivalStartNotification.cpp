#include "hud/SurvivalStartNotification.h"

#include "framework/GameSprite.h"
#include "hud/Banner.h"
#include "state/Audio.h"
#include "state/GameState.h"

SurvivalStartNotification* SurvivalStartNotification::create() {
    return engine::createAutoreleased<SurvivalStartNotification>();
}

SpriteData SurvivalStartNotification::getNotificationSprite() const {
    return {Banner::sheet, "survivalStartNotification", Banner::frameCount};
}

const char* SurvivalStartNotification::getAnnouncementAudioFile() const {
    return "announcer_survive.m4a";
}

void SurvivalStartNotification::postConstruct() {
    getGameSprite()->setSprite(getNotificationSprite());
    Banner::place(this);
    Audio::playDialogue(getAnnouncementAudioFile());
    scheduleOnce([this](float) { disappear(); }, displayTime, "disappear");
}

void SurvivalStartNotification::disappear() {
    GameState::getInstance()->waveInProgress = true;
    Banner::dismiss(this);
}
