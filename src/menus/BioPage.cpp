/*
 * Builds a tall page from stacked pictures and slides it over the screen with the current ally's
 * name and bio. setDisplayed only changes the state; update does the easing. A touch frees the
 * page to follow the finger, and release hands it back to the easing, which corrects it only if it
 * lies outside its limits. Text is refreshed from the pages while the page is displayed.
 */
#include "menus/BioPage.h"

#include "framework/GameSprite.h"
#include "menus/MenuPicture.h"
#include "menus/Pages.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace {
constexpr const char* sheet = "menu_allyStore";
constexpr engine::Vec2 namePosition{30, -47};
constexpr engine::Vec2 bioPosition{30, -35};
constexpr float bioMargin = 30;
constexpr int labelZOrder = 1000;
// How far below the top of the screen the page comes to rest, and how far above the bottom its
// end may ride at most.
constexpr float topGap = 10;
constexpr float bottomGap = 20;
constexpr engine::Color3B black{0, 0, 0};
} // namespace

BioPage* BioPage::create() {
    return engine::createAutoreleased<BioPage>();
}

void BioPage::postConstruct() {
    setPosition(restPosition);
    GameSprite* top = getGameSprite();
    top->setSprite(sheet, "allyStoreBioPageTop", 1);
    // Measured after the sprite is set, since the layout below and the scroll limit in update both
    // rest on this height.
    engine::Size topSize = top->getContentSize();
    topHeight = topSize.height;
    top->setOrigin({0, topHeight});

    // Each piece is placed by its bottom edge, one middle height below the last. With a top of 60
    // and middles of 50, they sit at -120, -170, -220 and so on.
    float y = -2 * topHeight;
    for (int i = 0; i <= middlePieces; ++i) {
        bool end = i == middlePieces;
        engine::Sprite* piece =
            menuPicture(sheet, end ? "allyStoreBioPageEnd" : "allyStoreBioPageMiddle");
        // A picture that fails to load is skipped without moving y, so the next piece takes its
        // place.
        if (piece == nullptr) continue;
        if (!end) middleHeight = piece->getContentSize().height;
        piece->setAnchorPoint({0, 0});
        piece->setPosition(0, y);
        addChild(piece);
        y -= middleHeight;
    }

    nameLabel = engine::Label::createWithTTF("", "font_marydale.ttf", 36,
                                             engine::TextHAlignment::LEFT, topSize.width);
    bioLabel = engine::Label::createWithTTF(
        "", "font_marydale.ttf", 16, engine::TextHAlignment::LEFT, topSize.width - bioMargin);
    if (nameLabel != nullptr) {
        nameLabel->setColor(black);
        nameLabel->setAnchorPoint({0, 0});
        nameLabel->setPosition(namePosition);
        addChild(nameLabel, labelZOrder);
    }
    if (bioLabel != nullptr) {
        bioLabel->setColor(black);
        // Anchored by its top edge, so a long bio runs down the page.
        bioLabel->setAnchorPoint({0, 1});
        bioLabel->setPosition(bioPosition);
        addChild(bioLabel, labelZOrder);
    }
    scheduleUpdate();
}

void BioPage::setDisplayed(bool shown) {
    // A repeated call must not disturb a drag by forcing the state back to transition.
    if (shown == displayed) return;
    displayed = shown;
    state = STATE_TRANSITION;
}

bool BioPage::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    if (!displayed) return false;
    const GameState* game = GameState::getInstance();
    dragging = true;
    // The drag is measured from here, so the page does not jump to the finger when touched.
    lastTouch = {game->lastTouchX, game->lastTouchY};
    state = STATE_FREE;
    return false;
}

bool BioPage::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    if (!dragging) return false;
    dragging = false;
    // If the page was hidden during the drag, setDisplayed has already started the slide down and
    // the state is left alone.
    if (displayed) state = STATE_TRANSITION;
    return false;
}

void BioPage::update(float) {
    float h = engine::Director::getInstance()->getVisibleSize().height;
    float y = getPositionY();
    if (state == STATE_TRANSITION && displayed) {
        // At this height the lower edge of the end piece, 2 * topHeight + middlePieces *
        // middleHeight below the page's origin, rides exactly bottomGap above the bottom of the
        // screen.
        float limit = 2 * topHeight + bottomGap + static_cast<float>(middlePieces) * middleHeight;
        // Between the two bounds neither branch applies, so a released page stays where the reader
        // left it.
        if (y < h - topGap)
            y = std::min(y + entrySpeed, h - topGap);
        else if (y > limit)
            y = std::max(y - entrySpeed, limit);
    } else if (state == STATE_TRANSITION) {
        if (y > restPosition.y) y = std::max(y - entrySpeed, restPosition.y);
    } else if (dragging && displayed) {
        const GameState* game = GameState::getInstance();
        y += game->lastTouchY - lastTouch.y;
        // Moved up to the current touch so that each frame adds only the new movement.
        lastTouch = {game->lastTouchX, game->lastTouchY};
    }
    setPositionY(y);

    if (displayed && pages != nullptr && pages->getCurrentAllyId() != shownId) {
        // Remembered even when the id has no text, in which case the labels keep the previous
        // ally's.
        shownId = pages->getCurrentAllyId();
        if (shownId >= 0 && shownId < static_cast<int>(names.size())) {
            if (nameLabel != nullptr)
                nameLabel->setString(names[static_cast<std::size_t>(shownId)]);
            if (bioLabel != nullptr) bioLabel->setString(bios[static_cast<std::size_t>(shownId)]);
        }
    }
}
