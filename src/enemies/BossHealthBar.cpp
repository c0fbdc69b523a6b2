/*
 * Draws the boss bar by polling GameState: each update turns the boss's health into a fill width,
 * then moves the bar a step in or out according to bossActive. postConstruct must run first, as it
 * makes the fill, picks the starting place and schedules the updates. The colour is static and
 * shared, so each bar compares it with its own shownColor to know when to swap frames.
 */
#include "enemies/BossHealthBar.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

#include <algorithm>

namespace {
constexpr const char* sheet = "sprite_ingame";
constexpr int fillZOrder = 1000;

const char* fillFrame(int color) {
    switch (color) {
    case BossHealthBar::COLOR_RED:
        return "hpBarFillRed";
    case BossHealthBar::COLOR_YELLOW:
        return "hpBarFillYellow";
    default:
        return "hpBarFill";
    }
}
} // namespace

BossHealthBar* BossHealthBar::create() {
    return engine::createAutoreleased<BossHealthBar>();
}

bool BossHealthBar::init() {
    if (!GameObject::init()) return false;
    GameSprite* art = getGameSprite();
    art->setSprite(sheet, "bossHpBar", 1);
    // Hangs down and to the left of its position, so the scene can pin it to the top-right
    // corner.
    engine::Size size = art->getBoundingBox().size;
    art->setOrigin({size.width, size.height});
    ++liveCount;
    return true;
}

BossHealthBar::~BossHealthBar() {
    --liveCount;
}

float BossHealthBar::hiddenX() const {
    // The bar hangs to the left of its position, so one bar width past the edge puts its left end
    // just off screen.
    return VisualConstants::gameWidth + getGameSprite()->getBoundingBox().size.width;
}

void BossHealthBar::postConstruct() {
    fill = GameSprite::create();
    if (fill != nullptr) {
        fill->setSprite(sheet, fillFrame(color), 1);
        // The fill shrinks towards the bar's right end, inside its border.
        fill->setAnchorPoint({1, 0});
        fill->setPosition(static_cast<float>(-fillOffsetX - 1), static_cast<float>(fillOffsetY));
        fill->setScaleX(shownFillWidth);
        addChild(fill, fillZOrder);
    }
    if (!GameState::getInstance()->bossActive) setPositionX(hiddenX());
    shownColor = color;
    scheduleUpdate();
}

void BossHealthBar::update(float) {
    const GameState* game = GameState::getInstance();
    maxHealth = game->bossMaxHealth;
    // A boss at 50 of 200 gets 0.25 * 165 = 41.25. The floor of 1 avoids dividing by zero before a
    // fight has set the maximum, and the clamp below catches health driven under zero by the last
    // hit.
    targetFillWidth = static_cast<float>(game->bossHealth) /
                      static_cast<float>(std::max(game->bossMaxHealth, 1)) *
                      static_cast<float>(fullFillWidth);
    targetFillWidth = std::clamp(targetFillWidth, 0.0f, static_cast<float>(fullFillWidth));
    // Losses and refills both show at once: a new stage's bar is full from its first frame.
    shownFillWidth = targetFillWidth;

    float x = getPositionX();
    if (game->bossActive && x > VisualConstants::gameWidth) x -= slideSpeed;
    if (!game->bossActive && x < hiddenX()) x += slideSpeed;
    // A step of 3 can overshoot either end; the clamp stops the bar exactly there.
    setPositionX(std::clamp(x, static_cast<float>(VisualConstants::gameWidth), hiddenX()));

    if (fill == nullptr) return;
    if (color != shownColor) {
        fill->setSprite(sheet, fillFrame(color), 1);
        fill->setAnchorPoint({1, 0});
        shownColor = color;
    }
    // An empty bar is hidden, and its scale is left at the last positive width.
    fill->setVisible(shownFillWidth > 0);
    if (shownFillWidth > 0) fill->setScaleX(shownFillWidth);
}
