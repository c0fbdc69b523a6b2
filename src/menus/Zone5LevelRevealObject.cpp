/*
 * Plays a one-shot map reveal in three steps. postConstruct shows the icon and starts a blast on
 * it, the blast's animation callback sets revealed, and update then counts the delay before it
 * opens the mid-wave screen. The timer stands still while the blast plays.
 */
#include "menus/Zone5LevelRevealObject.h"

#include "framework/GameSprite.h"
#include "menus/KMenu.h"
#include "menus/MidWaveScene.h"
#include "state/Audio.h"

Zone5LevelRevealObject* Zone5LevelRevealObject::create() {
    return engine::createAutoreleased<Zone5LevelRevealObject>();
}

void Zone5LevelRevealObject::postConstruct() {
    timer = 0;
    revealed = false;
    GameSprite* icon = getGameSprite();
    icon->setSprite("menu_map", "level_wreckedcity", 1);
    icon->setFps(0);
    icon->setAnimationFinishedCallbackObject(nullptr);

    explosion = GameSprite::create();
    if (explosion != nullptr) {
        explosion->setSprite("sprite_explosions", "explosionA", 9);
        explosion->setOrigin({explosion->getBoundingBox().size.width / 2, 0});
        explosion->setPosition(icon->getBoundingBox().size.width / 2, 0);
        explosion->setAnimationFinishedCallbackObject(this);
        addChild(explosion, explosionZOrder);
    }
    Audio::playExplosion("sfx_explode3.m4a");
    scheduleUpdate();
}

void Zone5LevelRevealObject::animationEnd() {
    revealed = true;
    if (explosion != nullptr) {
        // The callback is cleared before the child leaves, and the pointer is nulled so that a
        // second call finds nothing to remove.
        explosion->setAnimationFinishedCallbackObject(nullptr);
        explosion->removeFromParent();
        explosion = nullptr;
    }
}

void Zone5LevelRevealObject::update(float dt) {
    if (!revealed || movedOn) return;
    timer += dt;
    if (timer < delayAfterExplosion) return;
    // Set before the screen change, so that a further update can't open a second screen.
    movedOn = true;
    KMenu::showScreen(MidWaveScene::create());
}
