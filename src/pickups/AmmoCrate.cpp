#include "pickups/AmmoCrate.h"

#include "player/WeaponData.h"
#include "state/GameState.h"

namespace {

constexpr int clipsPerCrate = 2;
// The shotgun's clip holds only two shells, so its crate carries more clips.
constexpr int shotgunId = 2;
constexpr int shotgunClipsPerCrate = 8;

} // namespace

void AmmoCrate::onPickup() {
    GameState* state = GameState::getInstance();
    int weapon = state->runWeaponId;
    if (weapon < 0 || weapon >= GameState::weaponSlots) return;
    const WeaponData& record = WeaponData::weaponData[weapon];
    // An unlimited reserve stays unlimited; an endless clip (-1) would otherwise count it down.
    if (record.maxReserve < 0 || record.bulletsPerClip < 1) return;
    int& reserve = state->weaponAmmoRemaining[weapon];
    reserve += record.bulletsPerClip * (weapon == shotgunId ? shotgunClipsPerCrate : clipsPerCrate);
    if (record.maxReserve < reserve) reserve = record.maxReserve;
}
