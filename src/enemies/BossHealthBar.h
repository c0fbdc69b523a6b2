#pragma once

#include "framework/GameObject.h"

class GameSprite;

// The boss's health strip in the top-right corner. Off the right edge until a boss makes its
// entrance, it slides in, shows GameState's bossHealth against bossMaxHealth in the colour of
// the boss's stage, and slides out again when the fight is over.
class BossHealthBar final : public GameObject {
public:
    static constexpr int COLOR_GREEN = 0;
    static constexpr int COLOR_YELLOW = 1;
    static constexpr int COLOR_RED = 2;

    static BossHealthBar* create();
    bool init() override;
    ~BossHealthBar() override;
    void postConstruct() override;
    void update(float dt) override;

    // The colour every bar shows from its next frame on.
    static void setColor(int c) { color = c; }
    static int getColor() { return color; }
    // How many bars are in the tree: the run report speaks of the boss only where there is one.
    static int getLiveCount() { return liveCount; }

    float getShownFillWidth() const { return shownFillWidth; }
    GameSprite* getFill() const { return fill; }

private:
    float hiddenX() const;

    static inline int color = COLOR_GREEN;
    static inline int liveCount = 0;

    int shownColor = COLOR_GREEN;
    float slideSpeed = 3;
    int fillOffsetX = 1;
    int fillOffsetY = -9;
    int fullFillWidth = 165;
    float targetFillWidth = 165;
    float shownFillWidth = 165;
    int maxHealth = 100;
    GameSprite* fill = nullptr;
};
