/*
 * Walks the running scene's node tree, lists what can be pressed or read, and turns that list into
 * JSON. collect() runs a Walk from the scene's root: visit() picks a kind for a visible node by
 * its class, and add() records it together with its place in the list. Overlap partners are looked
 * up only after the walk, since a partner may come later in the tree than the button that names
 * it. toJson() needs just the finished items and touches no nodes.
 */
#include "harness/ScreenLayout.h"

#include "framework/GameSprite.h"
#include "harness/OnScreen.h"
#include "menus/Button.h"
#include "menus/MapLevel.h"
#include "menus/Slider.h"
#include "menus/WeaponButton.h"
#include "world/TileBackground.h"

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace ScreenLayout {

namespace {

// A box of the node's own space, as it stands on the screen.
engine::Rect onScreen(const engine::Node* node, const engine::Rect& box) {
    // All four corners are converted because a turned or mirrored node changes which of them is
    // lowest or leftmost: a 10 by 20 box turned a quarter comes out 20 wide and 10 high.
    engine::Vec2 corners[] = {
        node->convertToWorldSpace({box.getMinX(), box.getMinY()}),
        node->convertToWorldSpace({box.getMaxX(), box.getMinY()}),
        node->convertToWorldSpace({box.getMinX(), box.getMaxY()}),
        node->convertToWorldSpace({box.getMaxX(), box.getMaxY()}),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const engine::Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The collision box is in the object's own space, hence the conversion. The object must already
// have its sprite, as there is no null check.
engine::Rect touchArea(const GameObject* object) {
    return onScreen(object, object->getGameSprite()->getCollisionBox());
}

// The search starts at the parent, so a TileBackground does not count as sitting on itself; an
// ancestor at any depth does count.
bool onScroller(const engine::Node* node) {
    for (const engine::Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (dynamic_cast<const TileBackground*>(n) != nullptr) return true;
    return false;
}

struct Walk {
    std::vector<Item> items;
    // Which item a button became, to name the partners it overlaps on purpose.
    std::unordered_map<const engine::Node*, std::size_t> index;
    // Each button with its index in items. The indices stay right because items is only ever
    // appended to.
    std::vector<std::pair<std::size_t, const Button*>> buttons;

    void add(const engine::Node* node, const char* kind, const std::string& name,
             const engine::Rect& box, bool enabled) {
        Item item;
        item.kind = kind;
        item.name = name;
        item.box = box;
        item.enabled = enabled;
        item.scrolls = onScroller(node);
        // The size before the push is the index the new item is about to get.
        index[node] = items.size();
        items.push_back(std::move(item));
    }

    // A hidden node ends the descent, so its whole subtree is left out even where children are
    // marked visible. A node that matched still has its children visited, so a label inside a
    // button becomes an item of its own, after the button.
    void visit(const engine::Node* node) {
        if (!node->isVisible()) return;
        if (const auto* button = dynamic_cast<const Button*>(node)) {
            // Must come before add(), while items.size() is still this button's index.
            buttons.emplace_back(items.size(), button);
            add(node, "button", button->getName(), touchArea(button),
                button->getState() != Button::STATE_DISABLED);
        } else if (const auto* item = dynamic_cast<const engine::MenuItemImage*>(node)) {
            engine::Size size = item->getContentSize();
            add(node, "button", item->getName(), onScreen(item, {0, 0, size.width, size.height}),
                item->isEnabled());
        } else if (const auto* slider = dynamic_cast<const Slider*>(node)) {
            add(node, "slider", "slider", touchArea(slider), slider->isTouchEnabled());
        } else if (const auto* icon = dynamic_cast<const WeaponButton*>(node)) {
            add(node, "target", icon->getName(), touchArea(icon), true);
        } else if (const auto* zone = dynamic_cast<const MapLevel*>(node)) {
            add(node, "target", zone->getName(), touchArea(zone), zone->isUnlocked());
        } else if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            // A label without text gives no item, though its children are still visited.
            if (!label->getString().empty())
                add(node, "label", label->getString(),
                    onScreen(label,
                             {0, 0, label->getContentSize().width, label->getContentSize().height}),
                    true);
        }
        for (const engine::Node* child : node->getChildren())
            visit(child);
    }
};

// Rounds to hundredths and gives whole values as integers: 12.004 becomes 12, while 12.5 stays a
// float.
nlohmann::ordered_json points(float v) {
    float rounded = std::round(v * 100) / 100;
    if (rounded == std::floor(rounded)) return static_cast<int>(rounded);
    return rounded;
}

} // namespace

std::vector<Item> collect() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return {};
    Walk walk;
    walk.visit(scene);
    // Partners are matched by identity among what is on screen, never followed: a partner that
    // has gone may already be freed.
    for (const auto& [at, button] : walk.buttons)
        for (const engine::Node* partner : button->getOverlapPartners()) {
            // A partner that is hidden or gone was never indexed, so it adds no name.
            auto found = walk.index.find(partner);
            if (found != walk.index.end())
                walk.items[at].overlapAllowed.push_back(walk.items[found->second].name);
        }
    return walk.items;
}

nlohmann::ordered_json toJson(const std::vector<Item>& items) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Item& item : items) {
        // ordered_json keeps the keys in the order written here. A label's string goes under
        // "text", any other kind's under "name".
        nlohmann::ordered_json entry = {{"kind", item.kind},
                                        {item.kind == "label" ? "text" : "name", item.name},
                                        {"x", points(item.box.getMinX())},
                                        {"y", points(item.box.getMinY())},
                                        {"width", points(item.box.size.width)},
                                        {"height", points(item.box.size.height)},
                                        {"enabled", item.enabled}};
        // The last two keys are written only when they have something to say, so a reader must
        // take a missing "scrolls" as false and a missing "overlapAllowed" as empty.
        if (item.scrolls) entry["scrolls"] = true;
        if (!item.overlapAllowed.empty()) entry["overlapAllowed"] = item.overlapAllowed;
        out.push_back(std::move(entry));
    }
    return out;
}

} // namespace ScreenLayout
