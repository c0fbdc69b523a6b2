/*
 * Names the level4Notification animation and its announcer clip for the base class; Banner
 * supplies the sheet and frame count.
 */
#include "hud/Zone4StartNotification.h"

#include "hud/Banner.h"

Zone4StartNotification* Zone4StartNotification::create() {
    return engine::createAutoreleased<Zone4StartNotification>();
}

SpriteData Zone4StartNotification::getNotificationSprite() const {
    return {Banner::sheet, "level4Notification", Banner::frameCount};
}

const char* Zone4StartNotification::getAnnouncementAudioFile() const {
    return "announcer_level4.m4a";
}
