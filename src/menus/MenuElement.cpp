/*
 * Holds one counted reference to the button until animationEnd passes it to the parent or the
 * destructor releases it.
 */
#include "menus/MenuElement.h"

#include "framework/GameSprite.h"

MenuElement* MenuElement::create() {
    return engine::createAutoreleased<MenuElement>();
}

MenuElement::~MenuElement() {
    // A sign that never finished still holds the button it was given.
    if (button != nullptr) button->release();
}

void MenuElement::animationEnd() {
    engine::Node* parent = getParent();
    if (hasButton && button != nullptr && parent != nullptr) {
        button->setVisible(true);
        parent->addChild(button, layerOffset + buttonZOrderBase);
        // Released only after addChild has taken its own reference; clearing the pointer keeps the
        // destructor from releasing it twice.
        button->release();
        button = nullptr;
    }
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
