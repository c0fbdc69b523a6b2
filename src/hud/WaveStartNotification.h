#pragma once

#include "framework/GameObject.h"
#include "framework/SpriteData.h"

// The banner that opens a career wave. It speaks its line, stays for displayTime seconds of real
// time, then calls "go" and sets the wave under way, which brings in the HUD.
class WaveStartNotification : public GameObject {
public:
    static constexpr float displayTime = 2;

    static WaveStartNotification* create();
    void postConstruct() override;

    // The banner art.
    virtual SpriteData getNotificationSprite() const;
    // The announcer line spoken when the banner appears.
    virtual const char* getAnnouncementAudioFile() const;

protected:
    void disappear();
};
