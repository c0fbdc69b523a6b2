#include "hud/WalletDisplay.h"

#include "hud/ShopPanel.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <string>

namespace {
const engine::Vec2 topLeft{0, 1};
// Left-aligned inside the panel with a 2-point margin.
const engine::Vec2 labelPosition{2, 0};
} // namespace

WalletDisplay* WalletDisplay::create() {
    return engine::createAutoreleased<WalletDisplay>();
}

void WalletDisplay::postConstruct() {
    postConstruct("menu_weaponSelect_ui", "weaponSelectWallet");
}

void WalletDisplay::postConstruct(const char* sheet, const char* frame) {
    engine::Size size = ShopPanel::showPanel(this, sheet, frame, topLeft);
    moneyLabel = ShopPanel::addLabel(this, size.width, topLeft, labelPosition);
    scheduleUpdate();
}

// Labels are always drawn nearest-neighbour, so there is no filtering to re-apply per frame.
void WalletDisplay::update(float) {
    if (moneyLabel == nullptr) return;
    moneyLabel->setString("\u00a3" + std::to_string(GameState::getInstance()->money));
}
