#include "menus/KMenu.h"

#include "app/Screens.h"
#include "menus/Button.h"
#include "menus/MidWaveScene.h"
#include "state/GameState.h"

#include "engine/Director.h"

bool KMenu::init() {
    deadOnEntry = GameState::getInstance()->playerHealth <= 0;
    return Level::init();
}

void KMenu::showScreen(engine::Node* layer) {
    if (engine::Scene* scene = Screens::sceneWithLayer(layer))
        engine::Director::getInstance()->replaceScene(scene);
}

// By name, so that each hub joins here as soon as it is in the game. The mid-wave screen is
// built directly: started by name it would pick the wave to stand before, and here the player
// returns to the wave already chosen.
engine::Scene* KMenu::getPreviousMenuScene() {
    if (prevMenuType == KMENU_MIDWAVE) return Screens::sceneWithLayer(MidWaveScene::create());
    const char* hub = prevMenuType == KMENU_SURVIVAL ? "survival-menu" : "hub";
    return Screens::sceneWithLayer(Screens::createLayer(hub));
}

void KMenu::onBackPressed() {
    if (Button* back = getBackButton()) back->activate();
}
