/*
 * Plays the won wave's tally as a small state machine: postConstruct takes the kill counts and the
 * money earned once, the countUp timer moves the shown values towards them, and update turns the
 * shown values into text every frame. tallyStage is the shared state; it only rises, and it
 * decides which labels are written and when the continue button may slide out. A touch sets the
 * end state directly, and update then treats it like a tally that ran its course.
 */
#include "hud/WaveClearUi.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "hud/NextLevelArrow.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Label.h"

#include <algorithm>

namespace {

constexpr const char* panelSheet = "sprite_ingame";
constexpr const char* pictureSheet = "sprite_enemies";
constexpr const char* labelFont = "font_taileb.ttf";
constexpr float labelFontSize = 16;
constexpr float labelWidth = 100;
constexpr int labelZOrder = 1000;
// Labels go far in front of the panel's pictures and the button far behind, whatever order they
// are added in.
constexpr int buttonZOrder = -1000;
// Gap between the panel's top edge and the top of the play area.
constexpr float panelTopMargin = 2;
constexpr float buttonRightMargin = 5;
constexpr engine::Vec2 earnedLabelPosition{60, 17};
constexpr engine::Vec2 moneyLabelPosition{180, 17};

// Each family's count sits a little off the shared rule so it clears its pictures.
constexpr engine::Vec2 standardTextAdjustment{4, -4};
constexpr engine::Vec2 hoverTextAdjustment{0, 3};
constexpr engine::Vec2 headTextAdjustment{-6, 0};
constexpr engine::Vec2 mechTextAdjustment{0, 0};

void setText(engine::Label* label, const std::string& text) {
    if (label != nullptr) label->setString(text);
}

std::string countText(int count) {
    return "x" + std::to_string(count);
}

engine::Label* makeLabel(engine::TextHAlignment alignment) {
    return engine::Label::createWithTTF("", labelFont, labelFontSize, alignment, labelWidth);
}

} // namespace

WaveClearUi* WaveClearUi::create() {
    return engine::createAutoreleased<WaveClearUi>();
}

void WaveClearUi::postConstruct() {
    tallyStage = STAGE_STANDARD;
    NextLevelArrow::removeCurrentInstance();

    GameSprite* panel = getGameSprite();
    panel->setSprite(panelSheet, "waveClearBackground", 1);
    panel->setAnchorPoint({0, 0});
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Size box = panel->getCollisionBox().size;
    // The first term centres the play area in a taller screen, the rest hangs the panel from its
    // top. With a visible height of 360, a play height of 320 and a box of 100, y is 20 + 220 - 2
    // = 238.
    setPosition(visible.width / 2 - box.width / 2,
                (visible.height - VisualConstants::gameHeight) / 2 +
                    (VisualConstants::gameHeight - box.height) - panelTopMargin);

    GameState* state = GameState::getInstance();
    state->waveInProgress = false;

    standardKills = Level::getNumberOfStandardCatsKilled();
    hoverKills = Level::getNumberOfHoverCatsKilled();
    headKills = Level::getNumberOfHeadCatsKilled();
    mechKills = Level::getNumberOfMechCatsKilled();
    // The counts must be copied before this call, since the tally reads only the copies from here
    // on.
    Level::clearKillBuffer();
    shownStandardKills = shownHoverKills = shownHeadKills = shownMechKills = 0;

    schedule([this](float dt) { countUp(dt); }, enemyCountUpDelay, countUpKey);

    // Earnings are the difference from the money held at level start, so they take in whatever
    // changed the balance during the wave.
    moneyEarned = state->money - Level::getMoneyOnLevelStart();
    shownMoney = 0;

    // Three pictures share one spot, shifted by a few points so they overlap as a group. Only the
    // last one's width is kept, to place the count beside it.
    addPicture("standardFastWalk", standardCatPosition, {0, 4});
    addPicture("standardStrongWalk", standardCatPosition, {2, 2});
    float standardWidth = addPicture("standardNormalWalk", standardCatPosition, {4, 0});
    float hoverWidth = addPicture("hoverNormalStationary", hoverCatPosition, {0, 0});
    addPicture("headCatZubWalk", headCatPosition, {0, 4});
    addPicture("headCatRolloBask", headCatPosition, {2, 2});
    float headWidth = addPicture("headCatFizzleBop", headCatPosition, {4, 0});
    float mechWidth = addPicture("mechPawsMove", mechCatPosition, {0, 0});

    standardLabel = addCountLabel(standardCatPosition, standardWidth, standardTextAdjustment);
    hoverLabel = addCountLabel(hoverCatPosition, hoverWidth, hoverTextAdjustment);
    headLabel = addCountLabel(headCatPosition, headWidth, headTextAdjustment);
    mechLabel = addCountLabel(mechCatPosition, mechWidth, mechTextAdjustment);

    earnedLabel = makeLabel(engine::TextHAlignment::LEFT);
    if (earnedLabel != nullptr) {
        earnedLabel->setAnchorPoint({0.5f, 0.5f});
        earnedLabel->setPosition(earnedLabelPosition);
        addChild(earnedLabel, labelZOrder);
    }
    moneyLabel = makeLabel(engine::TextHAlignment::RIGHT);
    if (moneyLabel != nullptr) {
        moneyLabel->setAnchorPoint({1, 0.5f});
        moneyLabel->setPosition(moneyLabelPosition);
        addChild(moneyLabel, labelZOrder);
    }

    continueButton = Button::create();
    if (continueButton != nullptr) {
        continueButton->setButtonSprite(panelSheet, "waveClearContinueButton");
        // Stays disabled until update has slid it fully out, so it cannot be pressed while behind
        // the panel.
        continueButton->setEnabled(false);
        float buttonWidth = continueButton->getGameSprite()->getCollisionBox().size.width;
        continueButton->setPosition(box.width - buttonWidth - buttonRightMargin, 0);
        continueButton->setCallback([this] { continuePressed(); });
        // Behind the panel, so it is hidden until it slides out below it.
        addChild(continueButton, buttonZOrder);
        continueButton->postConstruct();
    }

    scheduleUpdate();
}

float WaveClearUi::addPicture(const std::string& frameSet, engine::Vec2 group,
                              engine::Vec2 offset) {
    GameSprite* picture = GameSprite::create();
    if (picture == nullptr) return 0;
    picture->setSprite(pictureSheet, frameSet, 1);
    // A frame rate of zero keeps the walk pictures still.
    picture->setFps(0);
    picture->setAnchorPoint({0, 0});
    picture->setPosition(catSpriteBasePosition + group + offset);
    addChild(picture);
    return picture->getBoundingBox().size.width;
}

engine::Label* WaveClearUi::addCountLabel(engine::Vec2 group, float pictureWidth,
                                          engine::Vec2 adjustment) {
    engine::Label* label = makeLabel(engine::TextHAlignment::LEFT);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint({0, 0});
    // For the standard cats this gives x = 30 + 10 + width + 2 + 4 and y = 27 + 50 + 10 - 4 = 83.
    // A picture that could not be made counts as width 0.
    label->setPosition(catSpriteBasePosition + group + engine::Vec2{pictureWidth, 0} +
                       catTextOffset + adjustment);
    addChild(label, labelZOrder);
    return label;
}

// Opening the next stage takes a tick of its own: 3 kills need four ticks, and a family with none
// needs one. The shown count rises by exactly one, so it meets the real count without passing it.
void WaveClearUi::countFamily(int& shown, int real) {
    if (shown == real)
        ++tallyStage;
    else
        ++shown;
}

void WaveClearUi::countUp(float) {
    switch (tallyStage) {
    case STAGE_STANDARD:
        countFamily(shownStandardKills, standardKills);
        break;
    case STAGE_HOVER:
        countFamily(shownHoverKills, hoverKills);
        break;
    case STAGE_HEAD:
        countFamily(shownHeadKills, headKills);
        break;
    case STAGE_MECH:
        countFamily(shownMechKills, mechKills);
        break;
    case STAGE_MONEY:
        if (shownMoney == moneyEarned) {
            tallyStage = STAGE_FINISHED;
            break;
        }
        // The cap makes the last step land exactly on the total, which the equality test above
        // relies on: 25 goes 10, 20, 25.
        shownMoney = std::min(moneyEarned, shownMoney + moneyCountUpStep);
        if (!countingMoney) {
            countingMoney = true;
            // Set up again under the same key, so the single unschedule in onGlobalTouchStart
            // still names the timer in use.
            schedule([this](float dt) { countUp(dt); }, moneyCountUpDelay, countUpKey);
        }
        break;
    default:
        break;
    }
}

void WaveClearUi::update(float) {
    setText(standardLabel, countText(shownStandardKills));
    // A label stays empty until its stage opens, so the families appear one after another.
    if (tallyStage >= STAGE_HOVER) setText(hoverLabel, countText(shownHoverKills));
    if (tallyStage >= STAGE_HEAD) setText(headLabel, countText(shownHeadKills));
    if (tallyStage >= STAGE_MECH) setText(mechLabel, countText(shownMechKills));
    if (tallyStage >= STAGE_MONEY) {
        setText(earnedLabel, "Earned:");
        setText(moneyLabel, "\xC2\xA3" + std::to_string(shownMoney));
    }
    if (tallyStage != STAGE_FINISHED || continueButton == nullptr) return;
    float height = continueButton->getGameSprite()->getCollisionBox().size.height;
    float y = continueButton->getPositionY();
    // Moves 3 points a frame until the button is its own height below the panel. For a height of
    // 20 the seventh step reaches -21 and is set back to -20, and only then is the button enabled.
    if (y > -height) y -= continueButtonEntrySpeed;
    if (y <= -height) {
        continueButton->setPositionY(-height);
        continueButton->setEnabled(true);
    } else {
        continueButton->setPositionY(y);
    }
}

bool WaveClearUi::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    // The timer has no more to do once the shown values are final. A further touch just writes the
    // same values again, and the button still has to slide out.
    unschedule(countUpKey);
    shownStandardKills = standardKills;
    shownHoverKills = hoverKills;
    shownHeadKills = headKills;
    shownMechKills = mechKills;
    shownMoney = moneyEarned;
    tallyStage = STAGE_FINISHED;
    return false;
}

void WaveClearUi::continuePressed() {
    if (continued) return;
    continued = true;
    Level::continueToNextWave();
}
