#pragma once

#include "menus/KMenu.h"

class Button;
class WaveSelector;

// Choosing a wave of the zone picked on the map: the wave sheet, back to the map, and go, which
// is open only for a wave the player has reached.
class WaveSelectScene final : public KMenu {
public:
    static constexpr int sheetZOrder = 1000;
    static constexpr int buttonZOrder = 2000;

    static WaveSelectScene* create();
    void onCreate() override;
    void update(float dt) override;

    void backPressed();
    void selectPressed();

    WaveSelector* getWaveSelector() const { return selector; }
    Button* getGoButton() const { return goButton; }
    Button* getBackButton() const override { return backButton; }

private:
    // Children, not owned.
    WaveSelector* selector = nullptr;
    Button* goButton = nullptr;
    Button* backButton = nullptr;
    bool started = false;
    int preparedWave = -1;
};
