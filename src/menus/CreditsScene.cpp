/*
 * Builds the credits as a chain of pictures, each a child of the one above, so moving the top one
 * moves them all. The scroller moves that picture, and update places the back button from its
 * position and the total height. Both therefore need the height summed first.
 */
#include "menus/CreditsScene.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/CreditScrollController.h"
#include "menus/MenuPicture.h"
#include "menus/ModeSelectScene.h"
#include "menus/OptionsScene.h"
#include "state/Audio.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* pages[] = {"credits1", "credits2", "credits3"};
// Each page hangs one point into the one above, so no seam shows.
constexpr float pageOverlap = 1;
} // namespace

CreditsScene* CreditsScene::create() {
    return engine::createAutoreleased<CreditsScene>();
}

void CreditsScene::onCreate() {
    float h = engine::Director::getInstance()->getVisibleSize().height;
    engine::Sprite* above = nullptr;
    for (const char* page : pages) {
        engine::Sprite* picture = menuPicture("menu_credits", page);
        // A page that fails to load is skipped, and the next hangs from the last one that loaded.
        if (picture == nullptr) continue;
        picture->setAnchorPoint({0, 1});
        if (above == nullptr) {
            picture->setPosition(0, h);
            addChild(picture);
            credits = picture;
        } else {
            picture->setPosition(0, pageOverlap);
            above->addChild(picture);
            // The overlap counts once per join: three pages of 500 give 500 + 499 + 499 = 1498.
            creditsHeight -= pageOverlap;
        }
        creditsHeight += picture->getContentSize().height;
        above = picture;
    }

    backButton = Button::addTo(this, "menu_careerMenu", "careerBackButton", backButtonZOrder,
                               [this] { backPressed(); });
    if (backButton != nullptr) backButton->setPosition(backButtonMargin, backButtonMargin);

    scroller = CreditScrollController::create();
    if (scroller != nullptr) {
        addChild(scroller);
        scroller->postConstruct();
        scroller->setCredits(credits);
        scroller->setCreditsHeight(creditsHeight);
    }
    Audio::playBackground("music_credits.m4a");
    scheduleUpdate();
    // Puts the back button at the foot of the credits before the first frame.
    update(0);
}

void CreditsScene::update(float) {
    if (backButton != nullptr && credits != nullptr)
        backButton->setPosition(backButtonMargin,
                                credits->getPositionY() - creditsHeight + backButtonMargin);
}

void CreditsScene::backPressed() {
    Audio::stopBackground();
    Audio::playMenuSfx("sfx_options_eraseConfirm.m4a");
    if (previousScene == OPTIONS) {
        // The field is static, so it is reset here; otherwise a later visit from elsewhere would
        // also lead back to the options.
        previousScene = TITLE;
        showScreen(OptionsScene::create());
    } else {
        showScreen(ModeSelectScene::create());
    }
}
