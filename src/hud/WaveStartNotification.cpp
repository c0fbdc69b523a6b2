/*
 * Opens a timed banner with its art and line taken from virtual getters, and starts the wave when
 * the banner's callback runs.
 */
#include "hud/WaveStartNotification.h"

#include "hud/Banner.h"
#include "state/Audio.h"
#include "state/GameState.h"

WaveStartNotification* WaveStartNotification::create() {
    return engine::createAutoreleased<WaveStartNotification>();
}

SpriteData WaveStartNotification::getNotificationSprite() const {
    return {Banner::sheet, "waveStartNotification", Banner::frameCount};
}

const char* WaveStartNotification::getAnnouncementAudioFile() const {
    return "announcer_gameStart.m4a";
}

// The getters are called here and not in a constructor, so a subclass's overrides are the ones
// used.
void WaveStartNotification::postConstruct() {
    Banner::open(this, getNotificationSprite(), getAnnouncementAudioFile(), displayTime,
                 [this](float) { disappear(); });
}

void WaveStartNotification::disappear() {
    Audio::playDialogue("announcer_go.m4a");
    GameState::getInstance()->waveInProgress = true;
    Banner::dismiss(this);
}
