#include "menus/KMenu.h"

#include "app/Screens.h"
#include "menus/MainMenu.h"
#include "menus/MidWaveScene.h"
#include "state/GameState.h"

#include "engine/Director.h"

bool KMenu::init() {
    deadOnEntry = GameState::getInstance()->playerHealth <= 0;
    return Level::init();
}

engine::Scene* KMenu::getPreviousMenuScene() {
    // The survival menu joins here once it is in the game.
    if (prevMenuType == KMENU_MIDWAVE) return Screens::sceneWithLayer(MidWaveScene::create());
    return MainMenu::createScene();
}

void KMenu::showScreen(engine::Node* layer) {
    if (engine::Scene* scene = Screens::sceneWithLayer(layer))
        engine::Director::getInstance()->replaceScene(scene);
}
