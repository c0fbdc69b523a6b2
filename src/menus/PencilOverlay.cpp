/*
 * Plays the pencil's frames and then freezes the last one, or starts out frozen when the main menu
 * has no transition running.
 */
#include "menus/PencilOverlay.h"

#include "framework/GameSprite.h"
#include "menus/MainMenu.h"

namespace {
constexpr int pencilFrames = 11;
} // namespace

PencilOverlay* PencilOverlay::create() {
    return engine::createAutoreleased<PencilOverlay>();
}

void PencilOverlay::postConstruct() {
    getGameSprite()->setSprite("menu_careerMenu", "pencil", pencilFrames);
    if (!MainMenu::getDoTransition()) animationEnd();
}

void PencilOverlay::animationEnd() {
    // Frames count from 0, so the last of 11 is 10.
    getGameSprite()->setFrameIndex(pencilFrames - 1);
    getGameSprite()->setFps(0);
}
