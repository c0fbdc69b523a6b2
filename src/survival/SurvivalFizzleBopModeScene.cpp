#include "survival/SurvivalFizzleBopModeScene.h"

#include "level/WaveScene.h"
#include "player/TomObject.h"
#include "player/WeaponData.h"
#include "survival/SurvivalFizzleBopModeBackgroundController.h"
#include "survival/SurvivalFizzleBopModeEnemySpawner.h"
#include "world/SuburbanRoadController.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The weapon is drawn among Tom's own: ids 0 to 8.
constexpr int tomWeapons = GameState::savedWeaponSlots;

} // namespace

const SurvivalSceneRow SurvivalFizzleBopModeScene::row = {
    -1,
    1.0f,
    makeAs<BackgroundController, SurvivalFizzleBopModeBackgroundController>,
    makeAs<RoadController, SuburbanRoadController>,
    makeAs<EnemySpawner, SurvivalFizzleBopModeEnemySpawner>,
    "music_survival_fizzleBopMode.m4a",
    nullptr,
    nullptr};

void SurvivalFizzleBopModeScene::prepareRun() {
    GameState* state = GameState::getInstance();
    state->cameoModeActive = true;

    // Drawn until one the player owns comes up; a save that owns none of them plays the pistol
    // rather than drawing for ever.
    int weapon = 0;
    if (std::any_of(state->weaponBought, state->weaponBought + tomWeapons,
                    [](bool b) { return b; })) {
        do {
            weapon = static_cast<int>(lrand48() % tomWeapons);
        } while (!state->weaponBought[weapon]);
    }
    state->runWeaponId = weapon;
    state->equippedWeaponId = weapon;
    weaponIdBuffer = weapon;
    weaponAmmoRemainingBuffer = state->weaponAmmoRemaining[weapon];
    state->weaponAmmoRemaining[weapon] = WeaponData::weaponData[weapon].maxReserve;

    for (int k = 0; k < GameState::powerupSlots; ++k) {
        powerupBuffer[k] = state->powerupHeld[k];
        state->powerupHeld[k] = PowerupType::POWERUP_NONE;
    }
}

GameObject* SurvivalFizzleBopModeScene::createPlayer() {
    return TomObject::create();
}

void SurvivalFizzleBopModeScene::restoreAmmoAndPowerups() {
    GameState* state = GameState::getInstance();
    if (weaponIdBuffer < 0 || weaponIdBuffer >= GameState::weaponSlots) return;
    state->weaponAmmoRemaining[weaponIdBuffer] = weaponAmmoRemainingBuffer;
    for (int k = 0; k < GameState::powerupSlots; ++k)
        state->powerupHeld[k] = powerupBuffer[k];
    // Given back once: a second call must not take later gains away.
    weaponIdBuffer = -1;
}
