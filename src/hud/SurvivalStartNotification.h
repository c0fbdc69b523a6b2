#pragma once

#include "framework/GameObject.h"
#include "framework/SpriteData.h"

// The banner that opens a survival run: like a wave's, but without the "go" line.
class SurvivalStartNotification : public GameObject {
public:
    static constexpr float displayTime = 2;

    static SurvivalStartNotification* create();
    void postConstruct() override;

    // The banner art.
    virtual SpriteData getNotificationSprite() const;
    // The announcer line spoken when the banner appears.
    virtual const char* getAnnouncementAudioFile() const;

protected:
    void disappear();
};
