#pragma once

#include "framework/GameObject.h"

#include <vector>

class GameSprite;

// One icon per shot the clip of the weapon in hand holds, loaded shots first; part of the
// health bar. Follows a switch of weapon by building its icons again.
class ClipDisplay : public GameObject {
public:
    static ClipDisplay* create();
    void postConstruct() override;
    void update(float dt) override;

    void setupAmmoDisplay();
    void clearAmmoDisplay();
    void resetAmmoDisplay();

    int getIconCount() const { return iconCount; }
    int getDisplayedWeaponId() const { return displayedWeaponId; }
    const std::vector<GameSprite*>& getShotIcons() const { return shotIcons; }

private:
    // Children; the list only observes them.
    std::vector<GameSprite*> shotIcons;
    int iconCount = 0;
    int displayedWeaponId = 0;
};
