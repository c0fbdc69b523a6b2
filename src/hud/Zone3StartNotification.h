#pragma once

#include "hud/WaveStartNotification.h"

// The start banner of the first wave of zone 3.
class Zone3StartNotification final : public WaveStartNotification {
public:
    static Zone3StartNotification* create();
    SpriteData getNotificationSprite() const override;
    const char* getAnnouncementAudioFile() const override;
};
