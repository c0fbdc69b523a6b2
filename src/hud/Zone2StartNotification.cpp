/*
 * Gives the base class its level2Notification animation, with sheet and frame count taken from
 * Banner, and the matching announcer clip.
 */
#include "hud/Zone2StartNotification.h"

#include "hud/Banner.h"

Zone2StartNotification* Zone2StartNotification::create() {
    return engine::createAutoreleased<Zone2StartNotification>();
}

SpriteData Zone2StartNotification::getNotificationSprite() const {
    return {Banner::sheet, "level2Notification", Banner::frameCount};
}

const char* Zone2StartNotification::getAnnouncementAudioFile() const {
    return "announcer_level2.m4a";
}
