#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
} // namespace engine

// The screens the command line can start on (--start NAME).
namespace Screens {

// Names offered by --start, for the help text and error messages.
std::string names();
// Whether `name` is a screen we can start on; if not, `error` says why in one line.
bool isKnown(const std::string& name, std::string& error);
// Builds the screen's root layer (tag 0 in its scene); nullptr if it could not be built.
engine::Node* createLayer(const std::string& name);
// Wraps a screen layer in a new scene, as every screen change does.
engine::Scene* sceneWithLayer(engine::Node* layer);
// What the screen waits for where the pack comes in parts (the browser's): the parts come in
// order, so one file of the last part the screen draws on stands for everything it needs. The
// title's part comes before the game starts; the menus' part holds what every wave and survival
// draws on; each later zone has one of its own.
std::vector<std::string> filesFor(const std::string& name);
// The menus' part.
inline constexpr const char* menusPartFile = "music_mainmenu.m4a";

} // namespace Screens
