#include "menus/PlaySurvivalOverlay.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"
#include "menus/MenuPicture.h"
#include "state/Audio.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/FilledRect.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* sheet = "menu_weaponSelect_ui";
} // namespace

PlaySurvivalOverlay* PlaySurvivalOverlay::create() {
    return engine::createAutoreleased<PlaySurvivalOverlay>();
}

void PlaySurvivalOverlay::postConstruct() {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::FilledRect* cover = blackFill(visible)) {
        cover->setOpacity(coverOpacity);
        cover->setPosition(0, 0);
        addChild(cover);
    }
    GameObject* message = GameObject::create();
    if (message == nullptr) return;
    message->getGameSprite()->setSprite(sheet, "needCashPlaySurvival", 2);
    message->getGameSprite()->setPlayWhenPaused(true);
    engine::Size size = message->getGameSprite()->getContentSize();
    message->setPosition(visible.width / 2 - size.width / 2, visible.height / 2 - size.height / 2);
    addChild(message, messageZOrder);
    message->postConstruct();
    okButton = Button::addTo(this, sheet, "needCashPlaySurvivalBackButton", buttonZOrder,
                             [this] { backPressed(); });
    if (okButton != nullptr) okButton->setPosition(message->getPosition() + buttonOffset);
}

void PlaySurvivalOverlay::backPressed() {
    Audio::playMenuSfx("sfx_menu_back.m4a");
    GameState* state = GameState::getInstance();
    state->showNeedCashPlaySurvival = false;
    state->save();
    // Comes last: leaving the parent may destroy this object, so no member may be used afterwards.
    removeFromParent();
}
