#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what is on screen; its size is the visible design area.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

// A full-screen node that screens derive from.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

} // namespace engine
