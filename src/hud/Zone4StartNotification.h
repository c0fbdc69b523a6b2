#pragma once

#include "hud/WaveStartNotification.h"

// The start banner of the first wave of zone 4.
class Zone4StartNotification final : public WaveStartNotification {
public:
    static Zone4StartNotification* create();
    SpriteData getNotificationSprite() const override;
    const char* getAnnouncementAudioFile() const override;
};
