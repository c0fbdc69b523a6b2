#pragma once

#include "framework/GameObject.h"

#include <functional>

class Button;
namespace engine {
class Label;
}

// The pause a player can see: the frame dimmed, "Paused" and how to carry on. Up while the game
// is in the background (coming back carries on), and while the player holds a wave with the back
// key (resume, or the key again; or leave: a wave for the map, a survival run for its menu). Built
// hidden with its screen, so showing it costs nothing in play.
class PauseOverlay final : public GameObject {
public:
    static constexpr int zOrder = 100000;

    static PauseOverlay* create();
    void postConstruct() override;

    // The picture of the way out, for screens whose leaving does not lead to the map (set-up only).
    void setLeavePicture(const char* frame);
    void showForBackground();
    void showForPlayer(std::function<void()> resume, std::function<void()> leave);
    void hide();
    bool isShownForPlayer() const { return forPlayer; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

private:
    void show(const char* hint, bool withButton);

    // Children, not owned.
    engine::Label* title = nullptr;
    engine::Label* hint = nullptr;
    Button* resumeButton = nullptr;
    Button* leaveButton = nullptr;
    std::function<void()> onResume;
    std::function<void()> onLeave;
    bool forPlayer = false;
};
