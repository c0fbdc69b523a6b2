#pragma once

#include "hud/WaveStartNotification.h"

// The start banner of the first wave of zone 2.
class Zone2StartNotification final : public WaveStartNotification {
public:
    static Zone2StartNotification* create();
    SpriteData getNotificationSprite() const override;
    const char* getAnnouncementAudioFile() const override;
};
