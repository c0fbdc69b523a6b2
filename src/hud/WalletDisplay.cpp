#include "hud/WalletDisplay.h"

#include "framework/GameSprite.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <string>

namespace {
const engine::Vec2 labelPosition{2, 0};
} // namespace

WalletDisplay* WalletDisplay::create() {
    return engine::createAutoreleased<WalletDisplay>();
}

void WalletDisplay::postConstruct() {
    postConstruct("menu_weaponSelect_ui", "weaponSelectWallet");
}

void WalletDisplay::postConstruct(const char* sheet, const char* frame) {
    GameSprite* panel = getGameSprite();
    panel->setSprite(sheet, frame, 1);
    engine::Size size = panel->getBoundingBox().size;
    panel->setOrigin({0, size.height});

    moneyLabel = engine::Label::createWithTTF("black", "font_taile.ttf", 12,
                                              engine::TextHAlignment::LEFT, size.width);
    if (moneyLabel != nullptr) {
        moneyLabel->setAnchorPoint({0, 1});
        moneyLabel->setPosition(labelPosition);
        addChild(moneyLabel);
    }
    scheduleUpdate();
}

// Labels are always drawn nearest-neighbour, so there is no filtering to re-apply per frame.
void WalletDisplay::update(float) {
    if (moneyLabel == nullptr) return;
    moneyLabel->setString("\u00a3" + std::to_string(GameState::getInstance()->money));
}
