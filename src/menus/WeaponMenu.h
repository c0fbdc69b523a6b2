#pragma once

#include "menus/KMenu.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class AmmoDisplay;
class Button;
class TileBackground;
class WeaponButton;

// The gun shack: a rack of guns dragged sideways, the stats, name and price of the selected one,
// and buttons to buy or choose it and to buy its ammunition. Back returns to the hub that opened
// it and saves.
class WeaponMenu final : public KMenu {
public:
    static constexpr engine::Vec2 powerBarPosition{125, 38};
    static constexpr engine::Vec2 magBarPosition{125, 23};
    static constexpr engine::Vec2 reloadBarPosition{125, 8};
    static constexpr engine::Vec2 weaponLabelPosition{111, 65};
    static constexpr float labelMaxWidth = 320;
    static constexpr float labelRightMargin = 4;
    static constexpr int barSegments = 33;
    static constexpr float barSegmentWidth = 3;
    static constexpr float barWidth = barSegments * barSegmentWidth;
    static constexpr float barHeight = 8;
    // Ids 5, 7 and 8 are survival-only guns and never the career choice.
    static constexpr int sniperRifleId = 5;
    static constexpr int christmasCaneId = 7;
    static constexpr int grenadeLauncherId = 8;
    static constexpr int rackZOrder = 0;
    static constexpr int consoleZOrder = 5000;
    static constexpr int controlsZOrder = 6000;
    static constexpr int overlayZOrder = 9990000;

    static WeaponMenu* create();
    void onCreate() override;
    void update(float dt) override;

    void setSelectedWeapon(int id);
    int getSelectedWeapon() const { return selectedWeapon; }

    void usePressed();
    void buyAmmoPressed();
    void backPressed();
    void setWeaponLabelText(int id);

    // The bars' lengths, for the guns the shack sells (ids 0 to 8).
    static int getWeaponPowerValue(int id);
    static int getWeaponMagValue(int id);
    static int getWeaponReloadValue(int id);
    static const char* getWeaponName(int id);

    Button* getUseButton() const { return useButton; }
    Button* getAmmoButton() const { return ammoButton; }
    Button* getBackButton() const override { return backButton; }
    engine::Label* getLabel() const { return label; }
    const std::vector<WeaponButton*>& getWeaponButtons() const { return buttons; }
    int visibleSegments() const;

private:
    using Bar = std::array<engine::Sprite*, barSegments>;
    void addBar(Bar& bar, engine::Vec2 at);
    void showBar(Bar& bar, int value);
    // Sets the frame of a button only when it changes: rebuilding its animation costs a lookup.
    static void showFrame(Button* button, std::string& shown, const std::string& frame);
    void setLabel(const std::string& text);

    int selectedWeapon = 0;
    int weaponOnEntry = 0;
    // Children, not owned.
    TileBackground* rack = nullptr;
    std::vector<WeaponButton*> buttons;
    Button* useButton = nullptr;
    Button* ammoButton = nullptr;
    Button* backButton = nullptr;
    AmmoDisplay* ammoDisplay = nullptr;
    engine::Label* label = nullptr;
    Bar powerBar{};
    Bar magBar{};
    Bar reloadBar{};
    std::string useFrame;
    std::string ammoFrame;
};
