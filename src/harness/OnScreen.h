#pragma once

#include "engine/Geometry.h"

namespace engine {
class MenuItemImage;
class Node;
} // namespace engine
class Button;
class GameObject;

// How the bot reads the screen: what shows, and where a player would put a finger on it.
namespace OnScreen {

// Shown, with every parent up to the running scene shown too.
bool isShown(const engine::Node* node);
// The middle of an object's touch area, when it shows and lies inside the visible area.
bool centreOf(const GameObject* object, engine::Vec2& at);
// The same for a button that is up: one a touch would press now.
bool pressable(const Button* button, engine::Vec2& at);
bool pressable(const engine::MenuItemImage* item, engine::Vec2& at);

} // namespace OnScreen
