#pragma once

#include "harness/MenuGesture.h"

class MidWaveScene;
class WeaponButton;
class WeaponMenu;

// The bot's shopping between waves, as a player would do it: from the mid-wave screen it goes to
// the gun shack when there is a better gun to carry than the one it holds, or when that gun's
// reserve runs low; in the shack it chooses (buying if need be) the dearest gun it owns or can pay
// for that it can also fire, else fills the reserve as far as the money goes, and goes back. A gun
// run dry with no money for more is put back for a cheaper one. A wave that keeps beating it with
// that gun gets one go with the pistol, which some fights favour: one round bursts a thrown bag
// where a machine gun needs two. It only says where to touch.
class ShopPilot {
public:
    // One trip to the shack for each stop on the mid-wave screen between two waves; `stop`
    // numbers the stops.
    bool atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at);
    // A gun out of sight on the rack is dragged into view first.
    bool inShack(const WeaponMenu& shack, int stop, MenuGesture& gesture);
    // The wave (numbered as CareerLog::currentWave) keeps beating the bot: the next time in it
    // carries the pistol. False when the pistol is what it carried, or has had its go in that wave.
    bool tryThePistol(int wave);

private:
    bool wantsToShop() const;
    // The pistol while it is on trial in the wave ahead; otherwise the dearest career gun that is
    // unlocked and either owned and able to fire (with what is in it or with ammunition the money
    // buys) or affordable; the pistol at worst.
    int gunToCarry() const;
    static int dearestGun();
    static bool canFire(int weaponId);
    // Owned, with room in the reserve and money for a box of rounds.
    static bool canTopUp(int weaponId);
    // Low enough for the mid-wave screen to show its buy-ammunition marker.
    static bool reserveLow(int weaponId);
    static bool dragRackTowards(const WeaponButton& icon, MenuGesture& gesture);

    int visited = -1;
    // The wave the pistol is tried in, and whether that trial has ended.
    int pistolWave = -1;
    bool pistolTrialOver = false;
};
