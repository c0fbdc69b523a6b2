#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {
class Label;
}

// One short line on a dark band across the screen, over whatever the screen has up, gone after a
// moment: it says that something the player did worked where nothing else would show it (a shared
// score that went to the clipboard, a wiped save).
class NoticeLine final : public engine::Node {
public:
    static constexpr float displayTime = 2.5f;
    static constexpr int zOrder = 9000;
    static constexpr const char* font = "font_taile.ttf";
    static constexpr float fontSize = 12;
    // The band reaches this far above and below the text's middle.
    static constexpr float bandHalfHeight = 9;

    // One line at a time on a screen: a new one replaces the one still up.
    static constexpr int tag = 0x4e4f54;

    // Puts the line on `screen` (a level), its middle `y` points above the screen's bottom.
    static NoticeLine* show(engine::Node* screen, const std::string& text, float y);
    bool init(const std::string& text);

    const std::string& getText() const;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    engine::Label* label = nullptr; // child, not owned
};
