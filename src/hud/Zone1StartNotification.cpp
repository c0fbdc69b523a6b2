/*
 * Fills in the two answers its base class asks for: the level1Notification animation from the
 * shared Banner sheet, and its announcer clip.
 */
#include "hud/Zone1StartNotification.h"

#include "hud/Banner.h"

Zone1StartNotification* Zone1StartNotification::create() {
    return engine::createAutoreleased<Zone1StartNotification>();
}

SpriteData Zone1StartNotification::getNotificationSprite() const {
    return {Banner::sheet, "level1Notification", Banner::frameCount};
}

const char* Zone1StartNotification::getAnnouncementAudioFile() const {
    return "announcer_level1.m4a";
}
