/*
 * Runs the ally store's book, in which one ally at a time is shown, turned past, bought and
 * chosen. Arrows and swipes only change the state; update then draws the current ally from
 * GameState in showPage and moves the pages in turnPages. The ally is swapped while the pages are
 * apart, and a state other than the normal one holds off new turns and hires. In survival a hire
 * takes effect at once and leaves the store, while in the career it waits for a certain frame of
 * the stamp's animation.
 */
#include "menus/Pages.h"

#include "allies/AllyData.h"
#include "allies/voice/AllyHireTauntSoundSet.h"
#include "app/Screens.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "menus/AllyStore.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* sheet = "menu_allyStore";
constexpr engine::Vec2 hireButtonPosition{49, 74};
constexpr engine::Vec2 hintOffset{25, 6};
constexpr engine::Vec2 hiredStampOffset{12, 3};
constexpr engine::Vec2 lightPhotoPosition{12, 0};
constexpr engine::Vec2 heavyPhotoPosition{73, 0};
constexpr engine::Vec2 boughtStampPosition{82, 118};
constexpr engine::Vec2 picturePosition{3, -1};
constexpr engine::Vec2 namePlatePosition{63, 145};
constexpr engine::Vec2 nextArrowPosition{120, 74};
constexpr engine::Vec2 previousArrowPosition{30, 74};
constexpr engine::Vec2 hireStampPosition{0, 59};
// The three stat bars stand at y 157, 144 and 131, and the price, 43 below the first, at 114.
constexpr float statBarSpacing = 13;
constexpr float priceDrop = 43;
constexpr int boughtStampZOrder = 1000;
constexpr int arrowZOrder = 10;
constexpr engine::Color3B barGrey{128, 128, 128};
constexpr engine::Color3B white{255, 255, 255};
constexpr engine::Color3B black{0, 0, 0};
// The one light ally whose locked page points to survival instead of the story.
constexpr int mrsJohnsonId = 10;

// The tabs' pages in the order they are turned.
const std::vector<int> lightAllies = {6, 8, 1, 7, 10};
// The numbers are ally ids, which also index AllyData::allyData and GameState's allyPurchased and
// allyUnlocked. Their order here only decides the order of the pages.
const std::vector<int> heavyAllies = {3, 2, 9, 4, 5};

// In order of id, not of page, starting at id 1: id 6 takes photos[5], the Jen picture.
const char* const photos[] = {"allyStorePhotoRenegade",   "allyStorePhotoSniper",
                              "allyStorePhotoGrusha",     "allyStorePhotoBoomBear",
                              "allyStorePhotoLumberjack", "allyStorePhotoJen",
                              "allyStorePhotoHugbot",     "allyStorePhotoPsychic",
                              "allyStorePhotoSoldier",    "allyStorePhotoMrsJohnson"};

// The mode decides where a choice is stored, how a hire runs and whether the two photos exist.
bool inSurvival() {
    return GameState::getInstance()->gameMode == GameState::MODE_SURVIVAL;
}

// Hire lines are not rate-limited: the player asked for them.
void playHireLine(int id) {
    // An ally without a line gives null and is hired in silence.
    if (const std::string* line = AllyHireTauntSoundSet::getHireTauntSoundFile(id))
        Audio::playDialogue(*line);
}

// The id must be a valid index. Callers here pass the current page's id, not a selection, which
// can be -1 for an empty slot.
const AllyData& ally(int id) {
    return AllyData::allyData[static_cast<std::size_t>(id)];
}

// Shows the first frame of `base` on a sprite that already exists.
void showFrame(engine::Sprite* sprite, const std::string& base) {
    // Frame names end in their number, counted from 1, so the name plate of ally 6 is
    // allyStoreName61 and that of ally 10 is allyStoreName101.
    if (sprite != nullptr) sprite->setSpriteFrame(base + "1");
}

// A snapshot on the right page of the ally chosen for a tab, or of the empty place.
const char* getAllyPhotoData(int id, bool light) {
    // Ids outside 1 to 10, such as -1 for nobody chosen, fall through to the empty picture of
    // their type.
    if (id >= 1 && id <= 10) return photos[id - 1];
    return light ? "allyStorePhotoLightNone" : "allyStorePhotoHeavyNone";
}

} // namespace

Pages* Pages::create() {
    return engine::createAutoreleased<Pages>();
}

// Hands the new sprite back through the reference. It is null when there is no picture, which is
// why showPage tests the parts before using them.
void Pages::showSprite(engine::Sprite*& sprite, GameObject* page, const char* frame,
                       engine::Vec2 at, engine::Vec2 anchor, int z) {
    sprite = menuPicture(sheet, frame);
    if (sprite == nullptr || page == nullptr) return;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    page->addChild(sprite, z);
}

void Pages::postConstruct() {
    // The book itself shows nothing: only the hire stamp's end is news to it.
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    leftPage = GameObject::create();
    rightPage = GameObject::create();
    for (GameObject* page : {leftPage, rightPage}) {
        // Without both pages the book stays bare: nothing below is built and update isn't
        // scheduled.
        if (page == nullptr) return;
        addChild(page);
        page->postConstruct();
    }
    leftPage->getGameSprite()->setSprite(sheet, "leftPage", 1);
    rightPage->getGameSprite()->setSprite(sheet, "rightPage", 2);
    // A rate of zero holds the two-frame picture still.
    rightPage->getGameSprite()->setFps(0);
    placePages();

    // These frames last only until the first showPage, which finds shownId at -1 and loads the
    // current ally's.
    showSprite(picture, leftPage, "tomLarge", picturePosition, {0, 0});
    showSprite(namePlate, leftPage, "allyStoreName0", namePlatePosition, {0.5f, 0});

    hireButton = Button::addTo(rightPage, sheet, "hireButton", 0, [this] { hireAlly(); });
    if (hireButton != nullptr) hireButton->setPosition(hireButtonPosition);
    storyHint = Button::addTo(rightPage, sheet, "allyStoreUnlockInStoryButton", 0,
                              [this] { unlockStoryPressed(); });
    survivalHint = Button::addTo(rightPage, sheet, "allyStoreUnlockInSurvivalButton", 0,
                                 [this] { unlockSurvivalPressed(); });
    // Both hints share one place, at 24, 68, because showPage shows at most one of them.
    for (Button* hint : {storyHint, survivalHint}) {
        if (hint == nullptr) continue;
        hint->setPosition(hireButtonPosition - hintOffset);
        hint->setVisible(false);
        hint->setEnabled(false);
    }
    showSprite(hiredStamp, rightPage, "allyStoreHired", hireButtonPosition - hiredStampOffset,
               {0, 0});
    // Survival has a single chosen character, so the photos of the light and the heavy choice stay
    // null there.
    if (!inSurvival()) {
        showSprite(lightPhoto, rightPage, "allyStorePhotoLightNone", lightPhotoPosition, {0, 0});
        showSprite(heavyPhoto, rightPage, "allyStorePhotoHeavyNone", heavyPhotoPosition, {0, 0});
    }
    showSprite(boughtStamp, rightPage, "allyStoreBought", boughtStampPosition, {0, 0},
               boughtStampZOrder);
    for (int i = 0; i < 3; ++i) {
        engine::Vec2 at = powerBarOffset - engine::Vec2(0, statBarSpacing * static_cast<float>(i));
        showSprite(statBars[i], rightPage, "allyStorePowerBar", at, {0, 0});
        if (statBars[i] == nullptr) continue;
        statBars[i]->setColor(barGrey);
        // The height is fixed here; showPage sets the width from the ally's stat.
        statBars[i]->setScaleY(powerBarHeight);
    }
    priceLabel = engine::Label::createWithTTF("", "font_marydale.ttf", 12,
                                              engine::TextHAlignment::LEFT, 200);
    if (priceLabel != nullptr) {
        priceLabel->setColor(black);
        priceLabel->setAnchorPoint({0, 0});
        priceLabel->setPosition(powerBarOffset - engine::Vec2(0, priceDrop));
        rightPage->addChild(priceLabel);
    }
    // The arrows lie over the unlock hints.
    nextArrow =
        Button::addTo(rightPage, sheet, "allyStoreArrowRight", arrowZOrder, [this] { nextAlly(); });
    if (nextArrow != nullptr) {
        nextArrow->setPosition(nextArrowPosition);
        nextArrow->getGameSprite()->setCollisionBox({-20, -10, 55, 32});
    }
    previousArrow = Button::addTo(rightPage, sheet, "allyStoreArrowRight", arrowZOrder,
                                  [this] { previousAlly(); });
    if (previousArrow != nullptr) {
        previousArrow->setPosition(previousArrowPosition);
        previousArrow->getGameSprite()->setFlippedX(true);
        previousArrow->getGameSprite()->setCollisionBox({-20, 0, 55, 42});
        // Its touch area reaches over the left end of the hire button.
        previousArrow->allowOverlapWith(hireButton);
    }
    // Opens the tab looked at last, as allyTypeToShow is static and outlives the book. This also
    // fills allyList, which is empty until now.
    configureAllyTypeToDisplay(allyTypeToShow);
    scheduleUpdate();
}

// Remembers the tab and clears its flag for a new ally. The pages stay as they are;
// configureAllyTypeToDisplay changes those. A type other than TYPE_LIGHT counts as heavy.
void Pages::setAllyTypeToShow(int type) {
    allyTypeToShow = type;
    GameState* game = GameState::getInstance();
    (type == TYPE_LIGHT ? game->newLightAlly : game->newHeavyAlly) = false;
}

void Pages::configureAllyTypeToDisplay(int type) {
    setAllyTypeToShow(type);
    // A copy, because survival puts an extra page in front and the shared lists are constant.
    allyList = type == TYPE_LIGHT ? lightAllies : heavyAllies;
    // Survival also offers id 0, as the first light page, so the ids become 0, 6, 8, 1, 7, 10.
    if (type == TYPE_LIGHT && inSurvival()) allyList.insert(allyList.begin(), 0);
    const GameState* game = GameState::getInstance();
    int chosen = inSurvival()         ? game->survivalCharacterId
                 : type == TYPE_LIGHT ? game->selectedAllyLight
                                      : game->selectedAllyHeavy;
    // Opens the book at the chosen ally: light id 7 is at index 3 in the career and at 4 in
    // survival, behind id 0. A choice that isn't on this tab, or -1, leaves the first page.
    currentIndex = 0;
    for (std::size_t i = 0; i < allyList.size(); ++i)
        if (allyList[i] == chosen) currentIndex = static_cast<int>(i);
    // Matches no ally, so showPage reloads the pictures even when the index is unchanged.
    shownId = -1;
}

bool Pages::hasNextAlly() const {
    // The size is cast before 1 is taken off, so an empty list gives -1 and the answer false
    // instead of wrapping round as an unsigned number.
    return currentIndex < static_cast<int>(allyList.size()) - 1;
}
bool Pages::hasPreviousAlly() const {
    return currentIndex > 0;
}
int Pages::getCurrentAllyId() const {
    return allyList.empty() ? 0 : allyList[static_cast<std::size_t>(currentIndex)];
}

void Pages::nextAlly() {
    // Only asks for the turn; turnPages moves the index once the pages are apart. A second press
    // during the turn is dropped, since the state is no longer normal, and so can't run past the
    // last ally.
    if (state == STATE_NORMAL && inputEnabled && hasNextAlly()) state = STATE_TRANSITION_NEXT;
}

void Pages::previousAlly() {
    if (state == STATE_NORMAL && inputEnabled && hasPreviousAlly()) state = STATE_TRANSITION_PREV;
}

bool Pages::isChosen(int id) const {
    const GameState* game = GameState::getInstance();
    if (inSurvival()) return game->survivalCharacterId == id;
    // An ally is put only into the slot of its own type, so both can be tested without asking for
    // the tab.
    return game->selectedAllyLight == id || game->selectedAllyHeavy == id;
}

// Buys, chooses or dismisses the ally on the page, depending on the mode and the present choice.
// It needs a book at rest: with the pages even slightly apart the press is ignored.
void Pages::hireAlly() {
    if (!inputEnabled || pageOffset != 0 || state != STATE_NORMAL) return;
    GameState* game = GameState::getInstance();
    int id = getCurrentAllyId();
    int price = ally(id).price;
    if (inSurvival()) {
        // An ally is paid for once: with 500 money and a price of 300 the first hire leaves 200,
        // and later ones cost nothing. With too little money the ally stays unbought, the next
        // test fails and the store stays open.
        if (!game->allyPurchased[id] && game->money >= price) {
            game->allyPurchased[id] = true;
            game->money -= price;
        }
        if (game->allyPurchased[id]) {
            game->survivalCharacterId = id;
            playHireLine(id);
            if (store != nullptr) store->backPressed();
        }
        return;
    }
    // Hiring a chosen ally again dismisses it. The purchase remains, nothing is paid back, and -1
    // marks the slot as empty.
    if (game->selectedAllyLight == id) {
        game->selectedAllyLight = -1;
        return;
    }
    if (game->selectedAllyHeavy == id) {
        game->selectedAllyHeavy = -1;
        return;
    }
    if (!game->allyPurchased[id] && game->money < price) return;
    // Holds the page until animationEnd, so that stepStamp, which asks for the current id again,
    // gets the ally that was pressed. Nothing has been paid yet.
    state = STATE_HIRE_ANIMATION;
    stampApplied = false;
    stamp = GameSprite::create();
    // Without a stamp no animationEnd would come to bring the state back, so the hire is dropped
    // here, unpaid.
    if (stamp == nullptr) {
        state = STATE_NORMAL;
        return;
    }
    stamp->setSprite(sheet, "hireStamp", 12);
    stamp->setAnchorPoint({0, 0});
    stamp->setPosition(hireStampPosition);
    stamp->setAnimationFinishedCallbackObject(this);
    addChild(stamp);
    playHireLine(id);
}

void Pages::stepStamp() {
    // One frame of the stamp can last over several updates; stampApplied lets only the first of
    // them buy.
    if (stamp == nullptr || stampApplied || stamp->getFrameIndex() != stampPurchaseFrame) return;
    stampApplied = true;
    GameState* game = GameState::getInstance();
    int id = getCurrentAllyId();
    int price = ally(id).price;
    // The money is tested again because time passes between the press and this frame.
    if (!game->allyPurchased[id] && game->money >= price) {
        game->allyPurchased[id] = true;
        game->money -= price;
    }
    // The slot follows the ally's own type, not the open tab, and whoever was in it is replaced.
    if (game->allyPurchased[id])
        (ally(id).allyType == AllyData::TYPE_LIGHT ? game->selectedAllyLight
                                                   : game->selectedAllyHeavy) = id;
}

void Pages::animationEnd() {
    if (stamp != nullptr) {
        // Cleared before the stamp is removed, so it can't report to the book again. The null
        // pointer then keeps stepStamp idle.
        stamp->setAnimationFinishedCallbackObject(nullptr);
        stamp->removeFromParent();
        stamp = nullptr;
    }
    state = STATE_NORMAL;
}

// The hints stand disabled on locked pages, as signs; were they pressed, they would lead the way.
void Pages::unlockStoryPressed() {
    // Works only from a closed book at rest. Pages is no menu itself, so it goes through KMenu's
    // static showScreen.
    if (state == STATE_NORMAL && pageOffset == 0) KMenu::showScreen(Screens::createLayer("map"));
}

void Pages::unlockSurvivalPressed() {
    if (state == STATE_NORMAL && pageOffset == 0)
        KMenu::showScreen(Screens::createLayer("survival-menu"));
}

// Sets the choice directly, without price, purchase or stamp. In the career a second call for the
// same ally empties the slot again; in survival the call just sets the character.
void Pages::assignAlly() {
    GameState* game = GameState::getInstance();
    int id = getCurrentAllyId();
    if (inSurvival()) {
        game->survivalCharacterId = id;
        return;
    }
    int& selection = ally(id).allyType == AllyData::TYPE_LIGHT ? game->selectedAllyLight
                                                               : game->selectedAllyHeavy;
    selection = selection == id ? -1 : id;
}

bool Pages::onGlobalTouchStart(engine::Touch*, engine::Event*) {
    if (!inputEnabled) return false;
    const GameState* game = GameState::getInstance();
    dragging = true;
    // Both ends of a swipe, and the drag in turnPages, are taken from GameState's last touch, so
    // the distances are measured in the same coordinates.
    touchStart = {game->lastTouchX, game->lastTouchY};
    return false;
}

bool Pages::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    // The drag ends whatever the tests below say; if it stayed set, the pages would keep following
    // touches after the finger was lifted.
    bool wasDragging = dragging;
    dragging = false;
    if (!wasDragging || !inputEnabled || state != STATE_NORMAL) return false;
    float moved = GameState::getInstance()->lastTouchX - touchStart.x;
    // A swipe to the right turns forward, one to the left back. From x 100, a release at 130 moves
    // 30 and turns the page; one at 80 moves -20, short of the threshold, and the pages slide
    // shut. A long swipe past either end of the list does the same.
    if (moved >= TRANSITION_THRESHOLD && hasNextAlly())
        state = STATE_TRANSITION_NEXT;
    else if (moved <= -TRANSITION_THRESHOLD && hasPreviousAlly())
        state = STATE_TRANSITION_PREV;
    return false;
}

void Pages::update(float) {
    // Drawing comes first: when turnPages has changed the index, the next frame loads the new ally
    // before the pages start back.
    showPage();
    turnPages();
}

void Pages::showPage() {
    const GameState* game = GameState::getInstance();
    int id = getCurrentAllyId();
    const AllyData& shown = ally(id);
    if (previousArrow != nullptr) previousArrow->setEnabled(hasPreviousAlly());
    if (nextArrow != nullptr) nextArrow->setEnabled(hasNextAlly());

    // Pictures, price and bar widths depend on the ally alone and are set once per page. What
    // depends on GameState is refreshed each frame below.
    if (id != shownId) {
        showFrame(picture, std::string(shown.portrait.baseName));
        showFrame(namePlate, "allyStoreName" + std::to_string(id));
        if (priceLabel != nullptr) priceLabel->setString("\xC2\xA3" + std::to_string(shown.price));
        for (int i = 0; i < 3; ++i) {
            int stat = i == 0 ? shown.stat1 : i == 1 ? shown.stat2 : shown.stat3;
            // Stats are measured against 10: a stat of 5 gives a scale of 0.5 * 68 = 34. The cast
            // to float keeps 5 / 10 from becoming 0.
            if (statBars[i] != nullptr)
                statBars[i]->setScaleX(static_cast<float>(stat) / 10.0f * powerBarWidth);
        }
        shownId = id;
    }

    bool unlocked = game->allyUnlocked[id];
    // Black hides the details of a locked ally's picture, while its name, price and bars disappear
    // altogether.
    if (picture != nullptr) picture->setColor(unlocked ? white : black);
    for (engine::Node* part :
         {static_cast<engine::Node*>(namePlate), static_cast<engine::Node*>(priceLabel)})
        if (part != nullptr) part->setVisible(unlocked);
    for (engine::Sprite* bar : statBars)
        if (bar != nullptr) bar->setVisible(unlocked);
    // Heavy allies and Mrs Johnson are earned in survival; the other light allies in the story.
    bool survivalHintShown = shown.allyType == AllyData::TYPE_HEAVY || id == mrsJohnsonId;
    if (storyHint != nullptr) storyHint->setVisible(!unlocked && !survivalHintShown);
    if (survivalHint != nullptr) survivalHint->setVisible(!unlocked && survivalHintShown);

    if (!inSurvival()) {
        // The frame is changed only with the choice. The shown values start at -2, which differs
        // from -1 too, so an empty slot also gets its picture in the first frame.
        if (game->selectedAllyLight != shownLightPhoto) {
            showFrame(lightPhoto, getAllyPhotoData(game->selectedAllyLight, true));
            shownLightPhoto = game->selectedAllyLight;
        }
        if (game->selectedAllyHeavy != shownHeavyPhoto) {
            showFrame(heavyPhoto, getAllyPhotoData(game->selectedAllyHeavy, false));
            shownHeavyPhoto = game->selectedAllyHeavy;
        }
    }
    if (boughtStamp != nullptr) boughtStamp->setVisible(game->allyPurchased[id]);

    bool chosen = isChosen(id);
    if (hiredStamp != nullptr) hiredStamp->setVisible(chosen);
    if (hireButton != nullptr) {
        // A chosen ally keeps the button. Any other must be unlocked and either already bought or
        // affordable; the test below takes the button from one that is bought but locked.
        bool offered =
            chosen || game->allyPurchased[id] || (game->money >= shown.price && unlocked);
        if (!unlocked && !chosen) offered = false;
        hireButton->setVisible(offered);
        hireButton->setEnabled(offered);
    }
}

void Pages::placePages() {
    // The pages move apart by equal amounts: an offset of 30 puts them at x -30 and 173.
    if (leftPage != nullptr) leftPage->setPosition(-pageOffset, 0);
    if (rightPage != nullptr) rightPage->setPosition(rightPageRestX + pageOffset, 0);
}

void Pages::turnPages() {
    const GameState* game = GameState::getInstance();
    switch (state) {
    case STATE_NORMAL:
        // The book opens by the distance dragged, in either direction, cut to whole units.
        if (dragging) pageOffset = std::trunc(std::fabs(game->lastTouchX - touchStart.x));
        [[fallthrough]];
    case STATE_TRANSITION_RESET:
        // Closes by 15 a frame while no finger holds it. From 40 the offset goes to 25, 10 and -5;
        // the right page is then at 138, and the test below sets the offset to exactly 0, which
        // hireAlly insists on.
        if (!dragging && rightPage != nullptr && rightPage->getPositionX() > rightPageRestX)
            pageOffset -= pageSpeed;
        placePages();
        if (rightPage != nullptr && rightPage->getPositionX() <= rightPageRestX) {
            pageOffset = 0;
            placePages();
            state = STATE_NORMAL;
        }
        break;
    case STATE_TRANSITION_NEXT:
    case STATE_TRANSITION_PREV:
        // Goes on from wherever the drag left the pages, so a swipe leads into the turn without a
        // jump.
        pageOffset += pageSpeed;
        placePages();
        if (rightPage != nullptr && rightPage->getPositionX() > VisualConstants::gameWidth) {
            // The right page is beyond the game's width here, so the swap goes unseen. Whoever
            // started the turn has checked that there is an ally on that side.
            currentIndex += state == STATE_TRANSITION_NEXT ? 1 : -1;
            state = STATE_TRANSITION_RESET;
        }
        break;
    case STATE_HIRE_ANIMATION:
        stepStamp();
        break;
    default:
        break;
    }
    // After the book has closed, a finger still down opens it again from nothing.
    if (state != STATE_NORMAL && dragging) touchStart = {game->lastTouchX, game->lastTouchY};
}
