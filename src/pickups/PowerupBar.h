#pragma once

#include "framework/GameObject.h"
#include "state/GameState.h"

class Button;

// The bar along the bottom of the play area: the three powerup slots and, at its right end, the
// switch between the run's special weapon and the pistol. A slot flashes the screen, freezes the
// world and a second later launches its powerup.
class PowerupBar final : public GameObject {
public:
    static constexpr int slotCount = GameState::powerupSlots;
    static constexpr float firstSlotX = 23;
    static constexpr float slotSpacing = 65;
    static constexpr float switchMargin = 3;
    static constexpr int switchZOrder = 1000;
    // From the press to the powerup: the white flash has the screen meanwhile.
    static constexpr float launchDelay = 1.0f;
    static constexpr int pugZOrder = 3000;
    static constexpr int showZOrder = 4000;
    static constexpr engine::Vec2 pugStart{-10, 50};

    static PowerupBar* create() { return engine::createAutoreleased<PowerupBar>(); }
    // The bar's picture, hanging down from the object's position.
    bool init() override;
    // Lays out the slot and switch buttons under the visible screen.
    void postConstruct() override;
    // Shows what each slot holds and which buttons may be pressed.
    void update(float dt) override;

    void powerupButtonOnePressed() { powerupButtonPressed(0); }
    void powerupButtonTwoPressed() { powerupButtonPressed(1); }
    void powerupButtonThreePressed() { powerupButtonPressed(2); }
    // Nothing for an empty slot.
    void powerupButtonPressed(int slot);
    void spawnPowerup(float dt);
    // Between the run's special weapon and the pistol.
    void switchWeapons();
    void updateWeaponSwitchButton();

    Button* getSlotButton(int slot) const;
    Button* getSwitchButton() const { return switchButton; }
    // The run's special weapon, or -1 when there is none of Tom's to switch to.
    int getSwitchWeaponId() const { return switchWeaponId; }

private:
    void showSlot(int slot, int powerup);

    Button* slotButtons[slotCount] = {};
    // What each slot button shows, so its frames are only looked up when that changes.
    int shownPowerup[slotCount] = {};
    Button* switchButton = nullptr;
    int switchWeaponId = -1;
    int pendingSlot = 0;
};
