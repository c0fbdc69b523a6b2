/*
 * Plays a short glint at intervals. update counts the pause and starts the frames; animationEnd
 * counts passes and returns to the still first frame.
 */
#include "menus/CharacterSelectGlassOverlay.h"

#include "framework/GameSprite.h"

CharacterSelectGlassOverlay* CharacterSelectGlassOverlay::create() {
    return engine::createAutoreleased<CharacterSelectGlassOverlay>();
}

void CharacterSelectGlassOverlay::postConstruct() {
    GameSprite* glint = getGameSprite();
    glint->setSprite("menu_survival", "characterGlass", 4);
    glint->setFps(0);
    glint->setFrameIndex(0);
    glint->setPlayWhenPaused(true);
    scheduleUpdate();
}

void CharacterSelectGlassOverlay::update(float dt) {
    if (playing) return;
    waited += dt;
    if (waited < animationPause) return;
    waited = 0;
    plays = 0;
    playing = true;
    getGameSprite()->setFps(animationFps);
}

void CharacterSelectGlassOverlay::animationEnd() {
    // With two repeats, the first end makes plays 1 and carries on, and the second makes it 2 and
    // stops. Ends reported while still are not counted.
    if (!playing || ++plays < numberOfAnimationRepeats) return;
    playing = false;
    getGameSprite()->setFps(0);
    getGameSprite()->setFrameIndex(0);
}
