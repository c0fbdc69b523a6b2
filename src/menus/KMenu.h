#pragma once

#include "level/Level.h"

class Button;
namespace engine {
class Node;
class Scene;
} // namespace engine

// The base of every menu screen: a Level that runs no wave but keeps the level's touch routing,
// stepping and set-up order. It also remembers which hub was shown last, so the screens shared by
// several hubs can send the player back to the one they came from.
class KMenu : public Level {
public:
    static constexpr int KMENU_CAREER = 0;
    static constexpr int KMENU_SURVIVAL = 1;
    static constexpr int KMENU_MIDWAVE = 2;
    static constexpr int KMENU_MODESELECT = 3;

    // Written by the hubs as they are entered or left (one of the four constants above).
    static inline int prevMenuType = KMENU_CAREER;
    // The menu was entered straight after the player died.
    static inline bool deadOnEntry = false;

    bool init() override;
    // Esc on a menu is its back button, where it has one.
    void onBackPressed() override;
    // The screen's back button, or none; screens that have one answer with it.
    virtual Button* getBackButton() const { return nullptr; }

    // Every screen change: a new scene whose only child is `layer` (tag 0) replaces the running
    // one. A layer that could not be built leaves the running screen as it is.
    static void showScreen(engine::Node* layer);
    // A new scene of the hub recorded in prevMenuType: the survival menu, the mid-wave menu, or
    // else the career hub. nullptr if that screen could not be built.
    static engine::Scene* getPreviousMenuScene();
};
