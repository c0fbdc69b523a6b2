#pragma once

#include "player/WeaponData.h"
#include "state/GameState.h"

// Safe reads of the weapon catalogue and of the per-weapon ammunition for the displays: an id
// outside the tables (a broken save, a weapon the state does not track) reads as no weapon.
class HudWeapons {
public:
    HudWeapons() = delete;

    static const WeaponData* catalogue(int id) {
        return id >= 0 && id < WeaponData::weaponCount ? &WeaponData::weaponData[id] : nullptr;
    }
    static bool tracked(int id) { return id >= 0 && id < GameState::weaponSlots; }
    static int inClip(int id) {
        return tracked(id) ? GameState::getInstance()->weaponAmmoInClip[id] : 0;
    }
    static int remaining(int id) {
        return tracked(id) ? GameState::getInstance()->weaponAmmoRemaining[id] : 0;
    }
    // -1 (unlimited) for an unknown id as well, so nothing is shown for it.
    static int maxReserve(int id) {
        const WeaponData* w = catalogue(id);
        return w != nullptr ? w->maxReserve : -1;
    }
    static int clipSize(int id) {
        const WeaponData* w = catalogue(id);
        return w != nullptr ? w->bulletsPerClip : 0;
    }
};
