#pragma once

#include "menus/KMenu.h"

#include <array>

class Button;
class GameObject;
class Slider;

// The options: four volume sliders, the credits, the save wipe behind a sliding confirmation,
// and back to the title (which saves the volumes).
class OptionsScene final : public KMenu {
public:
    static constexpr int controlsZOrder = 5000;
    static constexpr int panelZOrder = 1;
    // Negative, so the confirmation is drawn behind the wipe button, its parent.
    static constexpr int confirmZOrder = -1000;
    // Points for each update(), not for each second.
    static constexpr float confirmSpeed = 3;
    // How low the confirmation slides, in the wipe button's coordinates.
    static constexpr float confirmOpenY = 5;
    static constexpr float sliderWidth = 100;
    static constexpr float sliderHeight = 10;
    static constexpr uint8_t hiddenButtonOpacity = 128;
    // Indices into sliders; onCreate() fills the array in this order.
    static constexpr int MASTER = 0;
    static constexpr int MUSIC = 1;
    static constexpr int DIALOGUE = 2;
    static constexpr int EXPLOSIONS = 3;

    static OptionsScene* create();
    void onCreate() override;
    void update(float dt) override;

    void creditsPressed();
    void wipeSavePressed();
    void doWipeSave();
    void backPressed();
    void fizzleBopPressed();

    Slider* getSlider(int which) const { return sliders[static_cast<std::size_t>(which)]; }
    Button* getWipeButton() const { return wipeButton; }
    Button* getYesButton() const { return yesButton; }
    Button* getNoButton() const { return noButton; }
    Button* getCreditsButton() const { return creditsButton; }
    Button* getBackButton() const override { return backButton; }
    GameObject* getConfirmation() const { return confirmation; }
    bool areButtonsReady() const { return buttonsReady; }

private:
    // Children, not owned.
    std::array<Slider*, 4> sliders{};
    Button* creditsButton = nullptr;
    Button* wipeButton = nullptr;
    Button* backButton = nullptr;
    GameObject* confirmation = nullptr;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    // What the player asked for, while buttonsReady tells what the slide has reached. During the
    // way out the first is true and the second still false.
    bool confirmationRequested = false;
    bool buttonsReady = false;
};
