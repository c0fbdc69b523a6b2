/*
 * Turns nodes of the running scene into points a finger could touch. The Button overload goes
 * through centreOf, while a menu item works from its own content size; both need isShown to hold
 * before the middle is tested against the visible area. `at` is written only on success, so a
 * caller's earlier point survives a false.
 */
#include "harness/OnScreen.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"

#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

namespace OnScreen {

namespace {

bool inView(engine::Vec2 at) {
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return at.x >= 0 && at.x <= visible.width && at.y >= 0 && at.y <= visible.height;
}

} // namespace

// A node whose parents never lead to the running scene counts as hidden, and so does a null node.
bool isShown(const engine::Node* node) {
    const engine::Node* running = engine::Director::getInstance()->getRunningScene();
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == running) return true;
    }
    return false;
}

bool centreOf(const GameObject* object, engine::Vec2& at) {
    if (object == nullptr || !isShown(object)) return false;
    const engine::Rect& box = object->getGameSprite()->getCollisionBox();
    engine::Vec2 centre = object->convertToWorldSpace({box.getMidX(), box.getMidY()});
    if (!inView(centre)) return false;
    at = centre;
    return true;
}

bool pressable(const Button* button, engine::Vec2& at) {
    return button != nullptr && button->getState() == Button::STATE_UP && centreOf(button, at);
}

bool pressable(const engine::MenuItemImage* item, engine::Vec2& at) {
    if (item == nullptr || !item->isEnabled() || !isShown(item)) return false;
    engine::Size size = item->getContentSize();
    engine::Vec2 centre = item->convertToWorldSpace({size.width / 2, size.height / 2});
    if (!inView(centre)) return false;
    at = centre;
    return true;
}

} // namespace OnScreen
