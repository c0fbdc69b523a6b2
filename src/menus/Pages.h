/*
 * Declares the ally store's book as a small state machine that lives on touches, button presses
 * and its own update. Money, purchases and choices belong to GameState; the fields here hold the
 * open list, the turn under way and what was last drawn, so that unchanged pictures can be left
 * alone. The parts are built in postConstruct, and the getters for them give null before that.
 */
#pragma once

#include "framework/GameObject.h"

#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine
class AllyStore;
class Button;

// The ally store's book: one ally a page, turned by a swipe or the arrows, with the ally's
// picture, name plate, stats and price and the button that hires or chooses the ally.
class Pages final : public GameObject {
public:
    // The tabs of this book. The slot an ally is hired into is decided by AllyData's own type
    // constants instead.
    static constexpr int TYPE_HEAVY = 0;
    static constexpr int TYPE_LIGHT = 1;
    // The least sideways movement between touch and release that turns a page.
    static constexpr float TRANSITION_THRESHOLD = 25;
    static constexpr int STATE_NORMAL = 0;
    static constexpr int STATE_TRANSITION_NEXT = 1;
    static constexpr int STATE_TRANSITION_PREV = 2;
    // Follows NEXT or PREV once the ally has been swapped; the pages close over the new one and
    // the state returns to NORMAL.
    static constexpr int STATE_TRANSITION_RESET = 3;
    // Entered by a career hire and left in animationEnd; survival hires skip it.
    static constexpr int STATE_HIRE_ANIMATION = 4;
    // The scale of a bar for a stat of 10; smaller stats take their share of it.
    static constexpr float powerBarWidth = 68;
    static constexpr float powerBarHeight = 12;
    static constexpr engine::Vec2 powerBarOffset{76, 157};
    // The right page's x when the book is shut; pageOffset is added to it.
    static constexpr float rightPageRestX = 143;
    // The stamp's frame (1-based 8) at which the purchase is made.
    static constexpr int stampPurchaseFrame = 7;

    // The tab last looked at, kept across visits.
    static inline int allyTypeToShow = TYPE_LIGHT;

    static Pages* create();
    void postConstruct() override;
    void update(float dt) override;
    void animationEnd() override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    // Lets a survival hire leave the store. While it is null the hire still counts, but the book
    // stays open.
    void setStore(AllyStore* owner) { store = owner; }
    void setAllyTypeToShow(int type);
    // Loads the tab's ids and opens its chosen ally, where setAllyTypeToShow only remembers the
    // tab.
    void configureAllyTypeToDisplay(int type);
    static int getAllyTypeToShow() { return allyTypeToShow; }

    void nextAlly();
    void previousAlly();
    bool hasNextAlly() const;
    bool hasPreviousAlly() const;
    int getCurrentAllyId() const;
    // Blocks arrows, swipes and hires when false; a turn or a stamp already under way still runs
    // to its end.
    void setInputEnabled(bool enabled) { inputEnabled = enabled; }
    bool getInputEnabled() const { return inputEnabled; }
    int getState() const { return state; }
    float getPageOffset() const { return pageOffset; }
    const std::vector<int>& getAllyList() const { return allyList; }

    void hireAlly();
    void unlockStoryPressed();
    void unlockSurvivalPressed();
    void assignAlly();

    Button* getHireButton() const { return hireButton; }
    Button* getNextArrow() const { return nextArrow; }
    Button* getPreviousArrow() const { return previousArrow; }
    Button* getStoryHint() const { return storyHint; }
    Button* getSurvivalHint() const { return survivalHint; }
    GameObject* getRightPage() const { return rightPage; }
    // Null except while a hire animation runs.
    GameSprite* getStamp() const { return stamp; }
    engine::Sprite* getPicture() const { return picture; }
    engine::Sprite* getHiredStamp() const { return hiredStamp; }
    engine::Label* getPriceLabel() const { return priceLabel; }

private:
    void showPage();
    void turnPages();
    void placePages();
    void stepStamp();
    bool isChosen(int id) const;
    void showSprite(engine::Sprite*& sprite, GameObject* page, const char* frame, engine::Vec2 at,
                    engine::Vec2 anchor, int z = 0);

    AllyStore* store = nullptr; // the screen holding the book; not owned
    std::vector<int> allyList;
    // A position in allyList, not an ally id.
    int currentIndex = 0;
    int state = STATE_NORMAL;
    float pageSpeed = 15;
    // How far each page stands from its place of rest; 0 is a shut book.
    float pageOffset = 0;
    bool dragging = false;
    // Where the present drag began; it has a meaning only while dragging is set.
    engine::Vec2 touchStart;
    bool inputEnabled = true;
    bool stampApplied = false;
    // The id whose pictures are loaded, or -1 to force a reload.
    int shownId = -1;
    int shownLightPhoto = -2;
    int shownHeavyPhoto = -2;

    // Children, not owned.
    GameObject* leftPage = nullptr;
    GameObject* rightPage = nullptr;
    engine::Sprite* picture = nullptr;
    engine::Sprite* namePlate = nullptr;
    Button* hireButton = nullptr;
    Button* storyHint = nullptr;
    Button* survivalHint = nullptr;
    engine::Sprite* hiredStamp = nullptr;
    engine::Sprite* boughtStamp = nullptr;
    engine::Sprite* lightPhoto = nullptr;
    engine::Sprite* heavyPhoto = nullptr;
    engine::Sprite* statBars[3] = {};
    engine::Label* priceLabel = nullptr;
    Button* nextArrow = nullptr;
    Button* previousArrow = nullptr;
    GameSprite* stamp = nullptr;
};
