/*
 * Writes one weapon's reserve and capacity as text on a shop panel. Setting up builds the panel
 * first, because its measured width sizes the label, and then schedules the updates. Each update
 * reads the game state afresh, so a purchase or a changed weapon id shows on the next one without
 * being announced.
 */
#include "hud/AmmoDisplay.h"

#include "hud/HudWeapons.h"
#include "hud/ShopPanel.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <string>

namespace {
const engine::Vec2 topRight{1, 1};
// Right-aligned inside the panel with a 2-point margin.
const engine::Vec2 labelPosition{-2, 0};
} // namespace

AmmoDisplay* AmmoDisplay::create() {
    return engine::createAutoreleased<AmmoDisplay>();
}

void AmmoDisplay::postConstruct() {
    postConstruct("menu_weaponSelect_ui", "ammo");
}

void AmmoDisplay::postConstruct(const char* sheet, const char* frame) {
    weaponId = 0;
    engine::Size size = ShopPanel::showPanel(this, sheet, frame, topRight);
    ammoLabel = ShopPanel::addLabel(this, static_cast<float>(static_cast<int>(size.width)),
                                    topRight, labelPosition);
    scheduleUpdate();
}

// Labels are always drawn nearest-neighbour, so there is no filtering to re-apply per frame.
void AmmoDisplay::update(float) {
    if (ammoLabel == nullptr) return;
    const GameState* state = GameState::getInstance();
    int capacity = HudWeapons::maxReserve(weaponId);
    // The range test comes first, so an id outside the table never indexes weaponBought.
    bool bought = HudWeapons::tracked(weaponId) && state->weaponBought[weaponId];
    // A capacity of -1 stands for unlimited and for an unknown id; both leave the label empty, as
    // does a weapon not yet bought.
    if (bought && capacity != -1)
        ammoLabel->setString(std::to_string(HudWeapons::remaining(weaponId)) + " / " +
                             std::to_string(capacity));
    else
        ammoLabel->setString("");
}
