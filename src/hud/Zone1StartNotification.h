#pragma once

#include "hud/WaveStartNotification.h"

// The start banner of the first wave of zone 1.
class Zone1StartNotification final : public WaveStartNotification {
public:
    static Zone1StartNotification* create();
    SpriteData getNotificationSprite() const override;
    const char* getAnnouncementAudioFile() const override;
};
