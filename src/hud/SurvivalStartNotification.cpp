/*
 * Opens a timed banner whose closing callback starts the run. The art and the spoken line come
 * from virtual getters, so a subclass can change them and keep the timing.
 */
#include "hud/SurvivalStartNotification.h"

#include "hud/Banner.h"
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
    Banner::open(this, getNotificationSprite(), getAnnouncementAudioFile(), displayTime,
                 [this](float) { disappear(); });
}

// The wave counts as in progress only from here, not while the banner is up.
void SurvivalStartNotification::disappear() {
    GameState::getInstance()->waveInProgress = true;
    Banner::dismiss(this);
}
