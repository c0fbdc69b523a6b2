#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Label;
}

// A screen change that waits for files still on their way (the browser fetches the later parts
// of the pack while the game runs): a progress picture goes up over the running screen, takes
// every touch, and the change goes ahead in the frame the files are all here. Where every file is
// here (the desktop, headless, a browser that has fetched them) the change goes ahead at once.
class ArrivalWait final : public engine::Node {
public:
    static constexpr int zOrder = 10000;
    static constexpr int tag = 0x415257;
    static constexpr const char* font = "font_taile.ttf";
    static constexpr float fontSize = 12;
    static constexpr float barWidth = 120;
    static constexpr float barHeight = 8;

    // Runs `go` now if every one of `files` is here, else once they are. A second wait asked for
    // while one is up takes its place.
    static void whenHere(std::vector<std::string> files, std::function<void()> go);
    // Whether every one of `files` is here.
    static bool allHere(const std::vector<std::string>& files);

    bool init(std::vector<std::string> files, std::function<void()> go);
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

    // How much of what is awaited has come, 0 to 1.
    float getProgress() const { return progress; }

private:
    float arrived() const;

    std::vector<std::string> files;
    std::function<void()> go;
    float progress = 0;
    engine::Label* label = nullptr; // child, not owned
};
