#include "hud/AmmoDisplay.h"

#include "framework/GameSprite.h"
#include "hud/HudWeapons.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <string>

namespace {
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
    GameSprite* panel = getGameSprite();
    panel->setSprite(sheet, frame, 1);
    engine::Size size = panel->getBoundingBox().size;
    panel->setOrigin({size.width, size.height});

    ammoLabel =
        engine::Label::createWithTTF("black", "font_taile.ttf", 12, engine::TextHAlignment::LEFT,
                                     static_cast<float>(static_cast<int>(size.width)));
    if (ammoLabel != nullptr) {
        ammoLabel->setAnchorPoint({1, 1});
        ammoLabel->setPosition(labelPosition);
        addChild(ammoLabel);
    }
    scheduleUpdate();
}

// Labels are always drawn nearest-neighbour, so there is no filtering to re-apply per frame.
void AmmoDisplay::update(float) {
    if (ammoLabel == nullptr) return;
    const GameState* state = GameState::getInstance();
    int capacity = HudWeapons::maxReserve(weaponId);
    bool bought = HudWeapons::tracked(weaponId) && state->weaponBought[weaponId];
    if (bought && capacity != -1)
        ammoLabel->setString(std::to_string(HudWeapons::remaining(weaponId)) + " / " +
                             std::to_string(capacity));
    else
        ammoLabel->setString("");
}
