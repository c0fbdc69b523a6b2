/*
 * Lays out two-row columns of tiles as child sprites and scrolls them together by changing the
 * node's own x. postConstruct places the columns and sets stripWidth, from which step works out
 * how far the strip may go. The touch handlers move nothing: they keep the drag flag, the last
 * touch point and a zeroed velocity, and step reads the current touch from GameState each frame.
 */
#include "world/TileBackground.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace {
const char* const tileSheet = "menu_weaponSelect_ui";
// A one-frame animation, so its only frame carries the number 1.
const char* const tileFrame = "weaponSelectBackground1";
} // namespace

TileBackground* TileBackground::create() {
    return engine::createAutoreleased<TileBackground>();
}

void TileBackground::addColumn(float x, float tileHeight) {
    for (float top : {0.0f, -tileHeight}) {
        engine::Sprite* tile = GameSprite::loadSprite(tileSheet, tileFrame);
        if (tile == nullptr) return;
        tile->setAnchorPoint({0, 1});
        tile->setPosition(x, top);
        addChild(tile, 0);
    }
}

void TileBackground::postConstruct() {
    engine::Sprite* probe = GameSprite::loadSprite(tileSheet, tileFrame);
    engine::Size tile = probe != nullptr ? probe->getContentSize() : engine::Size();
    int columns = GameState::getInstance()->gameMode == GameState::MODE_SURVIVAL ? survivalColumns
                                                                                 : careerColumns;
    for (int i = 0; i < columns; ++i)
        addColumn(static_cast<float>(i) * tile.width, tile.height);
    stripWidth = static_cast<float>(columns) * tile.width;
    // These columns are left out of stripWidth, so the spring limits in step ignore them. The
    // first pair sits at stripWidth and at -tile.width, touching the strip's ends.
    for (int i = 0; i < decorationColumns; ++i) {
        addColumn(stripWidth + static_cast<float>(i) * tile.width, tile.height);
        addColumn(-static_cast<float>(i + 1) * tile.width, tile.height);
    }
    dragging = false;
    velocity = 0;
    scheduleUpdate();
}

// The rack moves while the game is paused, as menus do.
void TileBackground::update(float dt) {
    step(dt);
}

void TileBackground::step(float) {
    if (velocity > fastVelocity)
        velocity *= fastDamping;
    else
        velocity = static_cast<float>(static_cast<double>(velocity) * slowDamping);

    GameState* state = GameState::getInstance();
    float x = getPositionX();
    if (dragging) {
        // Positive velocity moves the strip left: a finger going from 300 to 290 gives 10, and x
        // drops by 10. The last value stays as the flick's speed after release.
        velocity = previousTouch.x - state->lastTouchX;
        x -= velocity;
        previousTouch = engine::Vec2(state->lastTouchX, state->lastTouchY);
    } else {
        x -= velocity;
        float leftmost = VisualConstants::gameWidth - stripWidth;
        if (x > 0) {
            x -= x * springBack;
            if (x <= 0) x = 0;
        } else if (x + stripWidth < VisualConstants::gameWidth) {
            // An overshoot of 40 shrinks to 30, then 22.5, once the velocity has died away.
            x += (VisualConstants::gameWidth - (x + stripWidth)) * springBack;
            if (x >= leftmost) x = leftmost;
        }
    }
    setPositionX(x);
}

bool TileBackground::onGlobalTouchStart(engine::Touch* touch, engine::Event*) {
    engine::Vec2 at = touch->getLocation();
    if (at.y > minDragY) {
        previousTouch = at;
        velocity = 0;
        dragging = true;
    }
    return false;
}

bool TileBackground::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    dragging = false;
    return false;
}
