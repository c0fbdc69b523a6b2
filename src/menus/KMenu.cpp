#include "menus/KMenu.h"

#include "app/Screens.h"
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
