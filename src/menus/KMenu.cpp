#include "menus/KMenu.h"

#include "app/Screens.h"
#include "menus/Button.h"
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

// By name, so that each hub joins here as soon as it is in the game.
engine::Scene* KMenu::getPreviousMenuScene() {
    const char* hub = "hub";
    if (prevMenuType == KMENU_SURVIVAL) hub = "survival-menu";
    else if (prevMenuType == KMENU_MIDWAVE) hub = "midwave";
    return Screens::sceneWithLayer(Screens::createLayer(hub));
}

void KMenu::onBackPressed() {
    if (Button* back = getBackButton()) back->activate();
}
