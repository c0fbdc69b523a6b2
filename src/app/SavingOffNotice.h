#pragma once

#include "engine/Node.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
}

// Says over every screen that this run does not save (another copy of the game has the save
// folder), so that no one plays on believing their progress kept: the whole line at first, the
// folder named, then a one-line reminder along the bottom for the rest of the run.
class SavingOffNotice final : public engine::Node {
public:
    static constexpr const char* font = "font_taile.ttf";
    static constexpr float fontSize = 12;
    static constexpr float margin = 2;
    // How long the whole line stays up before it gives way to the reminder.
    static constexpr std::uint64_t fullLineFrames = 600;
    static constexpr const char* reminder = "Not saving: another copy has the save";

    // Puts the notice over every screen when this run does not save; nothing otherwise.
    static void showIfSavingIsOff();
    bool init(const std::string& text);

    const std::string& getText() const;
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    engine::Label* label = nullptr; // child, not owned
    std::uint64_t shortenAt = 0;
};
