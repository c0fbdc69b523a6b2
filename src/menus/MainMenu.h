#pragma once

#include "menus/KMenu.h"

namespace engine {
class MenuItemImage;
class Node;
class Scene;
} // namespace engine
class Button;

// The career hub: a drawn street corner whose three signs lead to the map, the gun shack and the
// ally store. Coming from the title the signs drop in and turn into buttons; coming back from one
// of them everything is there at once.
class MainMenu final : public KMenu {
public:
    static constexpr int TAG_ALLY_STORE = 100;
    static constexpr int TAG_GUN_SHACK = 200;
    static constexpr int TAG_MAP = 300;

    static constexpr int signFramesPerSecond = 12;
    static constexpr engine::Vec2 mapSignPosition{107, 0};
    static constexpr int mapSignZOrder = 5999;
    static constexpr int shackZOrder = 6000;
    static constexpr int gunOverlayZOrder = 7000;
    static constexpr int allySignZOrder = 6000;
    // The shack's roof is scenery: its button starts this far above the sprite's bottom.
    static constexpr float shackButtonBottom = 35;
    static constexpr engine::Vec2 heavySnapshotPosition{0, 66};
    static constexpr engine::Vec2 lightSnapshotPosition{0, 19};
    static constexpr int heavySnapshotZOrder = 6000;
    static constexpr int lightSnapshotZOrder = 6100;
    static constexpr engine::Vec2 backButtonPosition{10, 10};
    static constexpr int backButtonZOrder = 9000;
    static constexpr engine::Vec2 cameoButtonPosition{120, 100};
    static constexpr uint8_t cameoButtonOpacity = 128;
    static constexpr int cameoButtonZOrder = 3000;

    static MainMenu* create();
    // A new scene holding a new hub, for the screens that go back to it.
    static engine::Scene* createScene();
    void onCreate() override;

    // The next visit plays the signs' entrance.
    static bool getDoTransition() { return doTransition; }
    static void setDoTransition(bool on) { doTransition = on; }

    void levelSelectCallback(engine::Node* sender);
    void weaponStorePressed();
    void allyStorePressed();
    void backPressed();

    engine::MenuItemImage* getMapItem() const { return mapItem; }
    Button* getGunShackButton() const { return gunShackButton; }
    Button* getAllyStoreButton() const { return allyStoreButton; }
    Button* getBackButton() const { return backButton; }

private:
    void addAllySnapshot(Button* button, int allyId, engine::Vec2 at, int z);

    static inline bool doTransition = true;

    // Not owned; the buttons are held by their signs until handed over, then by the layer.
    engine::MenuItemImage* mapItem = nullptr;
    Button* gunShackButton = nullptr;
    Button* allyStoreButton = nullptr;
    Button* backButton = nullptr;
};
