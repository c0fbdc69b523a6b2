#include "menus/KMenu.h"

#include "app/Screens.h"
#include "menus/MainMenu.h"
#include "state/GameState.h"

#include "engine/Director.h"

bool KMenu::init() {
    deadOnEntry = GameState::getInstance()->playerHealth <= 0;
    return Level::init();
}

engine::Scene* KMenu::getPreviousMenuScene() {
    // The survival and mid-wave hubs join here as they come into the game.
    return MainMenu::createScene();
}

void KMenu::showScreen(engine::Node* layer) {
    if (engine::Scene* scene = Screens::sceneWithLayer(layer))
        engine::Director::getInstance()->replaceScene(scene);
}
