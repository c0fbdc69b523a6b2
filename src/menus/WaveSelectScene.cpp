#include "menus/WaveSelectScene.h"

#include "framework/GameSprite.h"
#include "level/PlayAssets.h"
#include "menus/Button.h"
#include "menus/MapMenuScene.h"
#include "menus/MenuPicture.h"
#include "menus/WaveSelector.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {
constexpr const char* sheet = "menu_waveSelect";
} // namespace

WaveSelectScene* WaveSelectScene::create() {
    return engine::createAutoreleased<WaveSelectScene>();
}

void WaveSelectScene::onCreate() {
    PlayableBase::reload(0);
    PlayableBase::reload();
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::Sprite* backdrop = menuPicture(sheet, "waveSelectBackground")) {
        backdrop->setAnchorPoint({0, 0.5f});
        backdrop->setPosition(0, visible.height / 2);
        addChild(backdrop, 0);
    }
    selector = WaveSelector::create();
    if (selector != nullptr) {
        addChild(selector, sheetZOrder);
        // Resets the static wave index to 0, so it has to run before the update at the end of
        // onCreate reads that index.
        selector->postConstruct();
    }
    backButton =
        Button::addTo(this, sheet, "waveSelectBackButton", buttonZOrder, [this] { backPressed(); });
    goButton =
        Button::addTo(this, sheet, "waveSelectGoButton", buttonZOrder, [this] { selectPressed(); });
    if (goButton != nullptr) {
        float width = goButton->getGameSprite()->getCollisionBox().size.width;
        goButton->setPosition(visible.width - width, 0);
    }
    scheduleUpdate();
    update(0);
}

void WaveSelectScene::update(float) {
    if (goButton == nullptr) return;
    const GameState* state = GameState::getInstance();
    int zone = state->currentZone;
    if (zone < 0 || zone >= GameState::zoneCount) zone = 0;
    int wave = WaveSelector::getSelectedWave();
    goButton->setEnabled(state->levelWaveUnlocked[zone][wave]);
    // The wave the go button would start, got ready while the player chooses.
    if (wave != preparedWave) {
        preparedWave = wave;
        PlayAssets::prepareForWave(zone, wave);
    }
}

void WaveSelectScene::backPressed() {
    showScreen(MapMenuScene::create());
}

void WaveSelectScene::selectPressed() {
    // One press starts one wave, however the touch was delivered.
    if (started) return;
    started = true;
    // The call below is given no wave number, so the choice goes into the shared state first.
    GameState::getInstance()->currentWave = WaveSelector::getSelectedWave();
    Level::goToSelectedWave(true);
}
