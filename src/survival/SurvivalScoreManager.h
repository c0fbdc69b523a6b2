#pragma once

#include "framework/GameObject.h"

namespace engine {
class Label;
}

// The distance of a survival run, in the top right corner: the street covered while the player's
// character lives, 100 units to the metre. It also tells the achievements how far the run has
// come and takes the picture for sharing when the character dies.
class SurvivalScoreManager final : public GameObject {
public:
    static constexpr float unitsPerMetre = 100;
    // Units the score grows per frame for each point of scroll speed.
    static constexpr float unitsPerScroll = 2;

    static SurvivalScoreManager* create() {
        return engine::createAutoreleased<SurvivalScoreManager>();
    }
    void postConstruct() override;
    void update(float dt) override;

    static float getScore() { return score; }
    static void setScore(float s) { score = s; }
    // "12.34m": whole units, as metres with two decimals.
    static void formatMetres(float units, char* out, int size);

    engine::Label* getLabel() const { return label; }

private:
    static inline float score = 0;

    bool deathHandled = false;
    engine::Label* label = nullptr;
    // The text shown, so the label is only rebuilt when it changes.
    char shown[24] = {};
};
