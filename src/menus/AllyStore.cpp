/*
 * Assembles the store from child layers and passes the player's taps on to them. The book of pages
 * holds the current ally and the type on show, and update reads both every frame to keep the
 * buttons in line, so the book need not report its changes. The bio button flips the book's input
 * together with the bio page, and the type switch obeys that same input flag.
 */
#include "menus/AllyStore.h"

#include "framework/GameSprite.h"
#include "hud/WalletDisplay.h"
#include "menus/BioPage.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "menus/Pages.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

constexpr const char* sheet = "menu_allyStore";
constexpr const char* menuSound = "sfx_options_eraseConfirm.m4a";

// The book opening: plays once over the store and goes.
class OpeningAnimation final : public GameObject {
public:
    static OpeningAnimation* create() { return engine::createAutoreleased<OpeningAnimation>(); }
    void postConstruct() override {
        getGameSprite()->setSprite(sheet, "allyStoreOpen", 5);
        getGameSprite()->setOrigin({0, 0});
        getGameSprite()->setPlayWhenPaused(true);
    }
    // Leaving the parent gives up the reference that kept the animation alive once it was added.
    void animationEnd() override { removeFromParent(); }
};

} // namespace

AllyStore* AllyStore::create() {
    return engine::createAutoreleased<AllyStore>();
}

void AllyStore::onCreate() {
    float h = engine::Director::getInstance()->getVisibleSize().height;
    if (engine::Sprite* backdrop = menuPicture(sheet, "allyStoreBackground")) {
        backdrop->setAnchorPoint({0, 0});
        backdrop->setPosition(0, 0);
        addChild(backdrop);
    }
    backButton = Button::addTo(this, sheet, "allyStoreBackButton", controlsZOrder,
                               [this] { backPressed(); });
    if (backButton != nullptr) backButton->setPosition(backButtonPosition);

    pages = Pages::create();
    if (pages != nullptr) {
        // The link to the store is set before postConstruct, so it is in place while the book sets
        // itself up.
        pages->setStore(this);
        pages->setPosition(0, 0);
        addChild(pages, pagesZOrder);
        pages->postConstruct();
    }

    if (WalletDisplay* wallet = WalletDisplay::create()) {
        wallet->setPosition(0, h);
        addChild(wallet, walletZOrder);
        wallet->postConstruct(sheet, "wallet");
    }

    // Made after the book because it is given the pointer to it. Its depth is the highest used
    // here, so it covers the controls, the wallet and the opening animation.
    bioPage = BioPage::create();
    if (bioPage != nullptr) {
        bioPage->setPages(pages);
        addChild(bioPage, bioPageZOrder);
        bioPage->postConstruct();
    }
    bioButton = Button::addTo(this, sheet, "allyStoreBioButton", controlsZOrder,
                              [this] { bioButtonPressed(); });
    if (bioButton != nullptr) bioButton->setPosition(bioButtonPosition);
    // The next-page arrow's touch area reaches a point into the bio button's.
    if (pages != nullptr && pages->getNextArrow() != nullptr)
        pages->getNextArrow()->allowOverlapWith(bioButton);
    toggleButton = Button::addTo(this, sheet, "allyStoreHeavyButton", controlsZOrder,
                                 [this] { toggleAllyType(); });
    if (toggleButton != nullptr) toggleButton->setPosition(toggleButtonPosition);

    if (OpeningAnimation* opening = OpeningAnimation::create()) {
        opening->setPosition(0, 0);
        addChild(opening, openingZOrder);
        opening->postConstruct();
    }
    Audio::playMenuSfx("sfx_allyStore_open.m4a");
    if (!Audio::isPlayingBackground()) Audio::playBackground("music_mainmenu.m4a");
    scheduleUpdate();
    // Runs one step at once, so the toggle's picture and the bio button's state are right before
    // the first frame.
    update(0);
}

void AllyStore::update(float) {
    if (pages == nullptr) return;
    int type = Pages::getAllyTypeToShow();
    // toggleShows remembers the type last drawn, so the sprite is set again only when the type
    // changes.
    if (toggleButton != nullptr && type != toggleShows) {
        // The button shows what a tap leads to, not what is on the page: while light allies are
        // shown it carries the heavy picture.
        toggleButton->setButtonSprite(sheet, type == Pages::TYPE_LIGHT ? "allyStoreHeavyButton"
                                                                       : "allyStoreLightButton");
        toggleShows = type;
    }
    // Repeating this every frame does not disturb a touch, because setEnabled(true) leaves a
    // pressed button pressed.
    if (bioButton != nullptr)
        bioButton->setEnabled(GameState::getInstance()->allyUnlocked[pages->getCurrentAllyId()]);
}

void AllyStore::bioButtonPressed() {
    Audio::playMenuSfx(menuSound);
    // These are two separate toggles. They stay in step only as long as nothing else changes one
    // of them alone.
    if (pages != nullptr) pages->setInputEnabled(!pages->getInputEnabled());
    if (bioPage != nullptr) bioPage->setDisplayed(!bioPage->isDisplayed());
}

void AllyStore::toggleAllyType() {
    Audio::playMenuSfx(menuSound);
    // With the book's input off, as after the bio has been opened from its button, a tap makes the
    // sound but leaves the type alone.
    if (pages == nullptr || !pages->getInputEnabled()) return;
    pages->configureAllyTypeToDisplay(
        Pages::getAllyTypeToShow() == Pages::TYPE_LIGHT ? Pages::TYPE_HEAVY : Pages::TYPE_LIGHT);
}

void AllyStore::backPressed() {
    // Saving comes first, so the choices are kept even when the hub cannot be built and the store
    // stays on screen.
    GameState::getInstance()->save();
    if (engine::Scene* previous = getPreviousMenuScene())
        engine::Director::getInstance()->replaceScene(previous);
}

void AllyStore::setAllyTypeToShow(int type) {
    if (pages != nullptr) pages->setAllyTypeToShow(type);
}
