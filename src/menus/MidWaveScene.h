#pragma once

#include "menus/KMenu.h"

class Button;
class PlayableBase;

// Between two career waves: Tom and the hired escorts stand on a panel; go on to the next wave,
// change the light or heavy escort, visit the gun shack, or go back to the map. The death
// screen's way back to the shack leads here too.
class MidWaveScene final : public KMenu {
public:
    static constexpr int backgroundZOrder = -99000;
    static constexpr int panelZOrder = 0;
    static constexpr int captionZOrder = 3000;
    static constexpr int sideButtonZOrder = 3000;
    static constexpr int goButtonZOrder = 5000;
    static constexpr int characterZOrder = 4000;
    static constexpr int markerZOrder = 6000;
    static constexpr engine::Vec2 captionPosition{83, 120};
    static constexpr engine::Vec2 goButtonPosition{208, 7};
    static constexpr engine::Vec2 lightButtonPosition{14, 51};
    static constexpr engine::Vec2 heavyButtonPosition{205, 51};
    static constexpr engine::Vec2 weaponButtonPosition{112, 50};
    static constexpr engine::Vec2 backButtonPosition{20, 10};
    // Where each character's feet stand on the panel (its middle, and the floor's height).
    static constexpr float tomCentreX = 142;
    static constexpr float heavyCentreX = 233;
    static constexpr float lightCentreX = 55;
    static constexpr float characterFloorY = 56;
    // A reserve at or below this share of its capacity earns the ammunition marker.
    static constexpr double lowAmmoShare = 0.66;

    // Whether the next go may play the zone's entry video; a retry straight after a death skips
    // it once.
    static inline bool showCutscene = true;

    static MidWaveScene* create();
    void onCreate() override;
    void update(float dt) override;

    void goPressed();
    void lightPressed();
    void heavyPressed();
    void weaponPressed();
    void backPressed();

    // Nudges some heavy escorts so they stand square on the panel.
    static engine::Vec2 getHeavyAllyOffset(int allyId);

    Button* getGoButton() const { return goButton; }
    Button* getLightButton() const { return lightButton; }
    Button* getHeavyButton() const { return heavyButton; }
    Button* getWeaponButton() const { return weaponButton; }
    Button* getBackButton() const override { return backButton; }
    PlayableBase* getTom() const { return tom; }
    PlayableBase* getHeavyAlly() const { return heavyAlly; }
    // The marker over a button ("newIcon", "buyAmmoIcon"), or none.
    const char* getMarker(const Button* button) const;

private:
    Button* addSideButton(const char* frame, engine::Vec2 at, int z,
                          void (MidWaveScene::*action)());
    void addMarker(Button* button, const char* frames);
    PlayableBase* addCharacter(PlayableBase* character, float centreX, engine::Vec2 offset);
    // On the light (1) or heavy (0) tab.
    void openAllyStore(int allyType);
    // What every way off this screen does first.
    void leave();

    engine::Vec2 panelCorner;
    int savedEquippedWeaponId = 0;
    bool left = false;
    // Children, not owned.
    Button* goButton = nullptr;
    Button* lightButton = nullptr;
    Button* heavyButton = nullptr;
    Button* weaponButton = nullptr;
    Button* backButton = nullptr;
    PlayableBase* tom = nullptr;
    PlayableBase* heavyAlly = nullptr;
    PlayableBase* lightAlly = nullptr;
    const char* lightMarker = nullptr;
    const char* heavyMarker = nullptr;
    const char* weaponMarker = nullptr;
};
