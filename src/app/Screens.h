#pragma once

#include <string>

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

} // namespace Screens
