/*
 * Counts the distance once per frame and shows it as metres. The count is static, so other code
 * can read it without the object, and postConstruct must reset it for each run.
 */
#include "survival/SurvivalScoreManager.h"

#include "app/TweetManager.h"
#include "framework/GameSprite.h"
#include "state/AchievementManager.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <cstdio>
#include <cstring>

namespace {
const engine::Vec2 topRight{1, 1};
// The distance stands right-aligned under the "SCORE" plate.
const engine::Vec2 labelMargin{-3, -16};
constexpr float labelWidth = 80;
} // namespace

void SurvivalScoreManager::formatMetres(float units, char* out, int size) {
    int whole = static_cast<int>(units);
    std::snprintf(out, static_cast<size_t>(size), "%.2fm",
                  whole / static_cast<double>(unitsPerMetre));
}

void SurvivalScoreManager::postConstruct() {
    score = 0;
    deathHandled = false;
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    GameSprite* plate = getGameSprite();
    plate->setSprite("sprite_ingame", "survivalScore", 1);
    plate->setAnchorPoint(topRight);
    setPosition(visible.width, visible.height);

    formatMetres(score, shown, sizeof shown);
    label = engine::Label::createWithTTF(shown, "font_taileb.ttf", 12,
                                         engine::TextHAlignment::RIGHT, labelWidth);
    if (label != nullptr) {
        label->setAnchorPoint(topRight);
        label->setPosition(labelMargin);
        addChild(label);
    }
    AchievementManager::checkCharacterPlayAsAchievements();
    scheduleUpdate();
}

void SurvivalScoreManager::update(float) {
    GameState* state = GameState::getInstance();
    // Stands before the pause check, so a death is noticed even while the game is paused;
    // deathHandled keeps it to one picture.
    if (state->playerHealth <= 0 && !deathHandled) {
        deathHandled = true;
        if (!state->cameoModeActive) TweetManager::getInstance()->takeSurvivalScreenshot();
    }
    if (state->paused) return;
    // Grows per frame, not per second: at speed 1.2 a frame adds 2.4 units, so a metre takes about
    // 42 frames.
    if (state->playerHealth >= 1) score += unitsPerScroll * state->scrollSpeed;
    AchievementManager::checkSurvivalDistanceAchievements(score);
    char text[sizeof shown];
    formatMetres(score, text, sizeof text);
    // Without a label the distance still counts; only the text is skipped.
    if (label == nullptr || std::strcmp(text, shown) == 0) return;
    std::memcpy(shown, text, sizeof shown);
    label->setString(shown);
}
