#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class Sprite;

// An image button: shows its normal frame, its selected frame while a touch that began on it is
// held over it, and calls back when that touch ends on it.
class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    // Frame names from the shared frame cache.
    static MenuItemImage* create(const std::string& normalFrame, const std::string& selectedFrame,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normalFrame, const std::string& selectedFrame,
                                 const std::string& disabledFrame, Callback callback);
    bool init(const std::string& normalFrame, const std::string& selectedFrame,
              const std::string& disabledFrame, Callback callback);

    void setCallback(Callback cb) { callback = std::move(cb); }
    void setEnabled(bool e);
    bool isEnabled() const { return enabled; }
    bool isSelected() const { return selected; }
    void select();
    void unselect();
    void activate();
    Rect rect() const { return getBoundingBox(); }

    Sprite* getNormalImage() const { return normal; }
    Sprite* getSelectedImage() const { return selectedImage; }

private:
    void showState();

    Sprite* normal = nullptr;
    Sprite* selectedImage = nullptr;
    Sprite* disabledImage = nullptr;
    Callback callback;
    bool enabled = true;
    bool selected = false;
};

// Holds menu items and turns touches into their callbacks. Swallows touches that land on an item.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithItems(const std::vector<MenuItemImage*>& items);
    bool init() override;
    ~Menu() override;

    void addItem(MenuItemImage* item) { addChild(item); }
    void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }

    void onEnter() override;
    void onExit() override;

private:
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool shownOnScreen() const;
    void forgetRemovedSelection();

    EventListenerTouchOneByOne* listener = nullptr;
    MenuItemImage* selectedItem = nullptr;
    bool enabled = true;
};

} // namespace engine
