#pragma once

#include "enemies/EnemyType.h"
#include "pickups/PowerupType.h"
#include "state/GameState.h"
#include "survival/SurvivalRunScene.h"

// The cameo run: Tom alone against one cameo head cat (or a pair), with a weapon drawn from those
// the player owns and empty powerup slots. The run only borrows: the weapon's reserve and the
// slots go back as they were when it is left. It earns nothing and counts towards nothing.
class SurvivalFizzleBopModeScene final : public SurvivalRun<SurvivalFizzleBopModeScene> {
public:
    static const SurvivalSceneRow row;

    // The cameo head cat of the run (an EnemyType); the hidden button that starts it sets it.
    static inline int enemyToSpawn = EnemyType::HEADCAT_FIZZLEBOP;
    // The borrowed weapon (-1: nothing is borrowed) and what it and the slots held before.
    static inline int weaponIdBuffer = -1;
    static inline int weaponAmmoRemainingBuffer = 0;
    static inline int powerupBuffer[GameState::powerupSlots] = {
        PowerupType::POWERUP_NONE, PowerupType::POWERUP_NONE, PowerupType::POWERUP_NONE};

    // Gives back the borrowed weapon's reserve and the powerup slots.
    static void restoreAmmoAndPowerups();

protected:
    void prepareRun() override;
    // Always Tom, whoever the ally store has chosen.
    GameObject* createPlayer() override;
    GameObject* createNotification() override { return nullptr; }
};
