#pragma once

#include "framework/GameObject.h"

#include "engine/Geometry.h"

#include <string>

namespace engine {
class Label;
}
class Button;

// The tally over the stopped street after a won wave: the cats of each family counting up one by
// one, then the money earned in steps of 10, then the continue button sliding out from under the
// panel. Any touch skips straight to the full tally.
class WaveClearUi : public GameObject {
public:
    static constexpr int STAGE_STANDARD = 0;
    static constexpr int STAGE_HOVER = 1;
    static constexpr int STAGE_HEAD = 2;
    static constexpr int STAGE_MECH = 3;
    static constexpr int STAGE_MONEY = 4;
    static constexpr int STAGE_FINISHED = 5;

    static constexpr float enemyCountUpDelay = 0.02f;
    static constexpr float moneyCountUpDelay = 0.0f;
    static constexpr int moneyCountUpStep = 10;
    static constexpr float continueButtonEntrySpeed = 3;
    static constexpr engine::Vec2 catSpriteBasePosition{30, 27};
    static constexpr engine::Vec2 standardCatPosition{10, 50};
    static constexpr engine::Vec2 hoverCatPosition{101, 43};
    static constexpr engine::Vec2 headCatPosition{3, 0};
    static constexpr engine::Vec2 mechCatPosition{75, 0};
    static constexpr engine::Vec2 catTextOffset{2, 10};

    static constexpr const char* countUpKey = "countUp";

    static WaveClearUi* create();
    void postConstruct() override;

    // One tick of the tally.
    void countUp(float dt);
    // Writes the texts and slides the continue button out once the tally is done.
    void update(float dt) override;
    // Any touch anywhere shows the whole tally at once.
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    void continuePressed();

    int getTallyStage() const { return tallyStage; }
    int getShownMoney() const { return shownMoney; }
    engine::Label* getStandardLabel() const { return standardLabel; }
    engine::Label* getHoverLabel() const { return hoverLabel; }
    engine::Label* getHeadLabel() const { return headLabel; }
    engine::Label* getMechLabel() const { return mechLabel; }
    engine::Label* getEarnedLabel() const { return earnedLabel; }
    engine::Label* getMoneyLabel() const { return moneyLabel; }
    Button* getContinueButton() const { return continueButton; }

private:
    // Adds one tally picture; returns the width of its bounding box.
    float addPicture(const std::string& frameSet, engine::Vec2 group, engine::Vec2 offset);
    engine::Label* addCountLabel(engine::Vec2 group, float pictureWidth, engine::Vec2 adjustment);
    // Moves the shown count of the current stage one closer, or opens the next stage.
    void countFamily(int& shown, int real);

    int standardKills = 0;
    int shownStandardKills = 0;
    int hoverKills = 0;
    int shownHoverKills = 0;
    int headKills = 0;
    int shownHeadKills = 0;
    int mechKills = 0;
    int shownMechKills = 0;
    int moneyEarned = 0;
    int shownMoney = 0;
    int tallyStage = STAGE_STANDARD;
    // The money counts every frame; the switch from the kill interval happens once.
    bool countingMoney = false;
    // The next wave is asked for once, however often the button fires before the screen changes.
    bool continued = false;

    // Children, not owned.
    engine::Label* standardLabel = nullptr;
    engine::Label* hoverLabel = nullptr;
    engine::Label* headLabel = nullptr;
    engine::Label* mechLabel = nullptr;
    engine::Label* earnedLabel = nullptr;
    engine::Label* moneyLabel = nullptr;
    Button* continueButton = nullptr;
};
