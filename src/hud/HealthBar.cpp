/*
 * Draws the player's health as a stretched fill, with a clip row and a reserve count as children
 * that move along with the bar. Each update reads the game state and does three independent
 * things: eases the fill towards the current health, refreshes the count, and slides the whole bar
 * in or out depending on whether a wave is running. Children that could not be created stay null
 * and are skipped.
 */
#include "hud/HealthBar.h"

#include "framework/GameSprite.h"
#include "hud/ClipDisplay.h"
#include "hud/HudWeapons.h"
#include "state/GameState.h"

#include "engine/Label.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* sheet = "sprite_ingame";
constexpr int fillZOrder = 1000;
const engine::Vec2 clipDisplayPosition{0, -30};
const engine::Vec2 ammoLabelPosition{124, -28};
constexpr float ammoLabelWidth = 50;
const engine::Color4B specialWeaponColor{255, 255, 255, 255};
const engine::Color4B pistolColor{200, 200, 200, 255};
} // namespace

HealthBar* HealthBar::create() {
    return engine::createAutoreleased<HealthBar>();
}

bool HealthBar::init() {
    if (!GameObject::init()) return false;
    GameSprite* art = getGameSprite();
    art->setSprite(sheet, "playerHpBar", 1);
    // Hangs down from the bar's position, so the creator can pin it to the top edge.
    art->setOrigin({0, art->getBoundingBox().size.height});
    return true;
}

void HealthBar::postConstruct() {
    fill = GameSprite::create();
    if (fill != nullptr) {
        fill->setSprite(sheet, "hpBarFill", 1);
        fill->setPosition(fillOffsetX, fillOffsetY);
        // Starts at the full width, matching the initial value of shownFillWidth.
        fill->setScaleX(shownFillWidth);
        addChild(fill, fillZOrder);
    }

    clipDisplay = ClipDisplay::create();
    if (clipDisplay != nullptr) {
        clipDisplay->setPosition(clipDisplayPosition);
        addChild(clipDisplay);
        clipDisplay->postConstruct();
    }

    ammoLabel = engine::Label::createWithTTF("", "font_taileb.ttf", 12,
                                             engine::TextHAlignment::LEFT, ammoLabelWidth);
    if (ammoLabel != nullptr) {
        // Anchored at the lower-right corner, so the position fixes the label's right edge.
        ammoLabel->setAnchorPoint({1, 0});
        ammoLabel->setPosition(ammoLabelPosition);
        addChild(ammoLabel);
    }

    // Starts already off screen between waves; otherwise the bar would be seen sliding out right
    // after it was made.
    if (!GameState::getInstance()->waveInProgress) setPositionX(hiddenX());
    scheduleUpdate();
}

void HealthBar::update(float) {
    updateFill();
    updateAmmoLabel();
    slide();
}

void HealthBar::updateFill() {
    float health = static_cast<float>(GameState::getInstance()->playerHealth);
    // Health 50 of 100 gives 0.5 * 129 = 64.5 points. Healing from there to 100 shows 66.5 on the
    // next update, then 68.5, and the minimum below stops the last step from passing 129.
    targetFillWidth = health / static_cast<float>(maxHealth) * fullFillWidth;
    // A hit shows at once; healing of more than a point grows in.
    if (targetFillWidth - shownFillWidth <= 1)
        shownFillWidth = targetFillWidth;
    else
        shownFillWidth = std::min(targetFillWidth, shownFillWidth + fillGrowSpeed);

    if (fill == nullptr) return;
    // An empty bar is hidden rather than scaled to zero, and keeps its last scale until there is
    // health to show again.
    fill->setVisible(shownFillWidth > 0);
    if (shownFillWidth > 0) fill->setScaleX(shownFillWidth);
}

void HealthBar::updateAmmoLabel() {
    if (ammoLabel == nullptr) return;
    const GameState* state = GameState::getInstance();
    // The count below belongs to the run's weapon whichever one is in hand; the greyer colour
    // tells that another is being held.
    bool specialInHand = state->equippedWeaponId == state->runWeaponId;
    ammoLabel->setTextColor(specialInHand ? specialWeaponColor : pistolColor);
    // An unlimited reserve has no count to show; the label keeps whatever it had.
    if (HudWeapons::maxReserve(state->runWeaponId) != -1)
        ammoLabel->setString(std::to_string(HudWeapons::remaining(state->runWeaponId)));
}

// Moves by a fixed step per update, not by elapsed time, between hiddenX() and 0.
void HealthBar::slide() {
    bool shown = GameState::getInstance()->waveInProgress;
    float x = getPositionX();
    float hidden = hiddenX();
    if (!shown && x > hidden) x -= slideSpeed;
    if (shown && x < 0) x += slideSpeed;
    // Cuts off the overshoot of a step: from -1 a move of 3 gives 2, which becomes 0. The inner
    // minimum keeps the lower bound from exceeding the upper one, as std::clamp requires.
    x = std::clamp(x, std::min(hidden, 0.0f), 0.0f);
    setPositionX(x);
}

// One full art width to the left of the resting x of 0, measured on each call so that it follows
// the sprite's current size.
float HealthBar::hiddenX() const {
    return -getGameSprite()->getBoundingBox().size.width;
}
