#pragma once

#include "menus/KMenu.h"

class BioPage;
class Button;
class Pages;

// The ally store: a book of ally pages. In the career the player hires allies and picks the
// light and heavy one who join every wave; in survival it is the character select. Back returns
// to the hub that opened it and saves.
class AllyStore final : public KMenu {
public:
    static constexpr engine::Vec2 backButtonPosition{2, 2};
    static constexpr engine::Vec2 bioButtonPosition{297, 74};
    static constexpr engine::Vec2 toggleButtonPosition{297, 3};
    static constexpr int pagesZOrder = 3000;
    static constexpr int controlsZOrder = 5000;
    static constexpr int walletZOrder = 6000;
    static constexpr int openingZOrder = 10000;
    static constexpr int bioPageZOrder = 10000000;

    static AllyStore* create();
    void onCreate() override;
    void update(float dt) override;

    void bioButtonPressed();
    void toggleAllyType();
    void backPressed();
    void setAllyTypeToShow(int type);

    Pages* getPages() const { return pages; }
    BioPage* getBioPage() const { return bioPage; }
    Button* getBioButton() const { return bioButton; }
    Button* getToggleButton() const { return toggleButton; }
    Button* getBackButton() const { return backButton; }

private:
    // Children, not owned.
    Pages* pages = nullptr;
    BioPage* bioPage = nullptr;
    Button* bioButton = nullptr;
    Button* toggleButton = nullptr;
    Button* backButton = nullptr;
    int toggleShows = -1;
};
