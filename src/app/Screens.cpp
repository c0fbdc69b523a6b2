#include "app/Screens.h"

#include "framework/GalleryLayer.h"

#include "engine/Scene.h"

#include <functional>
#include <map>

namespace {

using LayerFactory = std::function<engine::Node*()>;

const std::map<std::string, LayerFactory>& fixedScreens() {
    static const std::map<std::string, LayerFactory> screens = {
        {"gallery", [] { return GalleryLayer::create(); }},
    };
    return screens;
}

} // namespace

namespace Screens {

std::string names() {
    std::string out;
    for (const auto& [name, factory] : fixedScreens()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

bool isKnown(const std::string& name, std::string& error) {
    if (fixedScreens().count(name) != 0) return true;
    error = "--start: unknown screen '" + name + "' (screens: " + names() + ")";
    return false;
}

engine::Node* createLayer(const std::string& name) {
    auto it = fixedScreens().find(name);
    return it == fixedScreens().end() ? nullptr : it->second();
}

engine::Scene* sceneWithLayer(engine::Node* layer) {
    if (layer == nullptr) return nullptr;
    engine::Scene* scene = engine::Scene::create();
    layer->setTag(0);
    scene->addChild(layer);
    return scene;
}

} // namespace Screens
