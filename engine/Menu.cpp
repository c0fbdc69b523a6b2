/*
 * Turns touches into button presses. A menu's listener finds the topmost enabled item under the
 * finger and marks it selected; the selection follows the finger, and releasing it on the selected
 * item runs that item's callback. An item shows its state by making at most one of its child
 * sprites visible. The menu holds its selected item without a reference, so the later touch
 * handlers and onExit first check that it is still a child. The listener is made in init and bound
 * in onEnter, so init has to come first.
 */
#include "engine/Menu.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normalFrame,
                                     const std::string& selectedFrame, Callback callback) {
    // The empty name yields no disabled sprite, so a disabled item keeps its normal look.
    return create(normalFrame, selectedFrame, std::string(), std::move(callback));
}

MenuItemImage* MenuItemImage::create(const std::string& normalFrame,
                                     const std::string& selectedFrame,
                                     const std::string& disabledFrame, Callback callback) {
    return createAutoreleased<MenuItemImage>(normalFrame, selectedFrame, disabledFrame,
                                             std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFrame, const std::string& selectedFrame,
                         const std::string& disabledFrame, Callback cb) {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback = std::move(cb);
    // A missing frame is reported by the cache; the item still works, just without that look.
    auto add = [this](const std::string& frameName) -> Sprite* {
        if (frameName.empty()) return nullptr;
        Sprite* s = Sprite::createWithSpriteFrameName(frameName);
        if (s == nullptr) return nullptr;
        // With a zero anchor each sprite's lower-left corner sits on the item's origin, matching
        // the rectangle that itemAt tests.
        s->setAnchorPoint(Vec2::ZERO);
        addChild(s);
        return s;
    };
    normal = add(normalFrame);
    selectedImage = add(selectedFrame);
    disabledImage = add(disabledFrame);
    // This size is also the touch area. It stays the same when another sprite is shown.
    if (normal != nullptr)
        setContentSize(normal->getContentSize());
    else if (selectedImage != nullptr)
        setContentSize(selectedImage->getContentSize());
    showState();
    return true;
}

void MenuItemImage::setEnabled(bool e) {
    enabled = e;
    // Dropping the selection here keeps the item from looking pressed when it is enabled again.
    if (!enabled) selected = false;
    showState();
}

void MenuItemImage::select() {
    selected = true;
    showState();
}

void MenuItemImage::unselect() {
    selected = false;
    showState();
}

void MenuItemImage::activate() {
    if (!enabled || !callback) return;
    // The callback may remove the item (or its whole screen); keep it alive until it returns.
    retain();
    // Calling a copy lets the callback replace itself through setCallback without destroying the
    // function that is running.
    Callback cb = callback;
    cb(this);
    release();
}

void MenuItemImage::showState() {
    // The normal sprite is the fallback: a selected item without a selected sprite still shows it.
    // If it is null too, nothing is shown.
    Sprite* shown = normal;
    if (!enabled && disabledImage != nullptr)
        shown = disabledImage;
    else if (enabled && selected && selectedImage != nullptr)
        shown = selectedImage;
    for (Sprite* s : {normal, selectedImage, disabledImage})
        if (s != nullptr) s->setVisible(s == shown);
}

Menu* Menu::create() {
    return createAutoreleased<Menu>();
}

Menu* Menu::createWithItems(const std::vector<MenuItemImage*>& items) {
    Menu* menu = create();
    // An item that already has a parent is ignored by addChild. With equal z-orders, later items
    // lie on top and win the touch where they overlap.
    for (MenuItemImage* item : items)
        menu->addItem(item);
    return menu;
}

Menu::~Menu() {
    if (listener != nullptr) {
        // The handlers capture this menu, so the listener has to leave the dispatcher before the
        // menu is gone.
        if (Director::hasInstance())
            Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        listener->release();
    }
}

bool Menu::init() {
    // Items are placed in screen points: the menu covers the visible area from its corner.
    setAnchorPoint(Vec2::ZERO);
    setContentSize(Director::getInstance()->getVisibleSize());

    listener = EventListenerTouchOneByOne::create();
    // The menu's own reference keeps the listener alive while it is unbound, ready for the next
    // onEnter; the destructor gives it back.
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled || !shownOnScreen()) return false;
        selectedItem = itemAt(touch->getLocation());
        if (selectedItem == nullptr) return false;
        selectedItem->select();
        return true;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) {
        forgetRemovedSelection();
        MenuItemImage* over = itemAt(touch->getLocation());
        if (over == selectedItem) return;
        if (selectedItem != nullptr) selectedItem->unselect();
        // A touch that began on one item can slide to another and select it, or select nothing
        // over a gap.
        selectedItem = over;
        if (selectedItem != nullptr) selectedItem->select();
    };
    listener->onTouchEnded = [this](Touch* touch, Event*) {
        forgetRemovedSelection();
        MenuItemImage* item = selectedItem;
        // Cleared before the callback runs, since that may remove the item or the menu; nothing
        // here touches the menu after activate.
        selectedItem = nullptr;
        if (item == nullptr) return;
        item->unselect();
        // Tested again at the release point: if A was selected but the finger lifts over B,
        // neither is activated. An item disabled or hidden during the touch fails the test too.
        if (item == itemAt(touch->getLocation())) item->activate();
    };
    listener->onTouchCancelled = [this](Touch*, Event*) {
        forgetRemovedSelection();
        if (selectedItem != nullptr) selectedItem->unselect();
        selectedItem = nullptr;
    };
    return true;
}

void Menu::onEnter() {
    Node::onEnter();
    // Bound on every entry: a clean-up on leaving a parent drops the binding.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                          this);
}

void Menu::onExit() {
    forgetRemovedSelection();
    if (selectedItem != nullptr) selectedItem->unselect();
    selectedItem = nullptr;
    Node::onExit();
}

void Menu::forgetRemovedSelection() {
    // An item taken out while the finger is down may already be gone.
    const auto& kids = getChildren();
    // Only addresses are compared, so a destroyed item is never read.
    if (std::find(kids.begin(), kids.end(), selectedItem) == kids.end()) selectedItem = nullptr;
}

bool Menu::shownOnScreen() const {
    // A hidden ancestor keeps the menu from being drawn while its own flag stays true, so the
    // whole chain is checked.
    for (const Node* n = this; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    const auto& kids = getChildren();
    // Topmost first: later children draw over earlier ones.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItemImage*>(*it);
        if (item == nullptr || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space also handles rotation and scale. For example, an
        // unscaled 100 by 40 item centred at (200, 100) in a menu at the world origin turns a
        // touch at (160, 90) into (10, 10), which is inside.
        Vec2 local = item->convertToNodeSpace(worldPoint);
        Size size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

} // namespace engine
