#pragma once

class MidWaveScene;
class WeaponMenu;

// The bot's shopping between waves, as a player would do it: from the mid-wave screen it goes to
// the gun shack when it can pay for a dearer gun than the one it holds, or when that gun's reserve
// runs low; in the shack it buys and chooses the dearest gun it can pay for, else tops up the
// ammunition, and goes back. It only says where to touch.
class ShopPilot {
public:
    // Below this share of its capacity the reserve is worth topping up.
    static constexpr float lowReserve = 1.0f / 3.0f;

    // One trip to the shack for each stop on the mid-wave screen between two waves.
    bool atMidWave(const MidWaveScene& screen, float& x, float& y);
    bool inShack(const WeaponMenu& shack, float& x, float& y);

private:
    static bool wantsToShop();
    // The dearest career gun that is unlocked, dearer than the one held, and owned or affordable;
    // -1 when there is none.
    static int betterGun();
    static bool reserveLow(int weaponId);

    bool visitedHere() const;
    void noteVisit();

    int visitedZone = -1;
    int visitedWave = -1;
};
