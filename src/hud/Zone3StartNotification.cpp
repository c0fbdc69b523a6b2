/*
 * Overrides only data: the level3Notification animation, cut to Banner's shared sheet and frame
 * count, and the announcer clip for it.
 */
#include "hud/Zone3StartNotification.h"

#include "hud/Banner.h"

Zone3StartNotification* Zone3StartNotification::create() {
    return engine::createAutoreleased<Zone3StartNotification>();
}

SpriteData Zone3StartNotification::getNotificationSprite() const {
    return {Banner::sheet, "level3Notification", Banner::frameCount};
}

const char* Zone3StartNotification::getAnnouncementAudioFile() const {
    return "announcer_level3.m4a";
}
