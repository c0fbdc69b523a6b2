#pragma once

#include "framework/GameObject.h"

// The banner shown while the clip of the weapon in hand is empty. It asks for a reload while
// reserve is left and says "out of ammo" once the reserve is gone too; it leaves by itself as
// soon as the clip holds a shot again or a reload starts.
class ReloadNotification : public GameObject {
public:
    static ReloadNotification* create();
    // Puts the banner up in the current game area unless one is already up.
    static void display();
    // For a new level: a banner torn down with the last level never cleared the flag.
    static void reset() { displayed = false; }
    static bool isDisplayed() { return displayed; }

    void postConstruct() override;
    void update(float dt) override;

private:
    void showFace(bool outOfAmmo);

    static inline bool displayed = false;
    bool showingOutOfAmmo = false;
};
