/*
 * Picks a frame set from the aim angle and swaps it in without restarting the animation; when
 * aimRotation() gives no angle, the frames stay.
 */
#include "allies/AimFramedArm.h"

#include "framework/GameSprite.h"

void AimFramedArm::facePosition(engine::Vec2 point) {
    if (aimRotation(point, aimAngle)) showFrames(framesFor(aimAngle));
}

void AimFramedArm::resetAim() {
    aimAngle = 0;
    showFrames(framesFor(0));
}

void AimFramedArm::showFrames(const char* frames) {
    // Compares addresses, not text, so framesFor() should return the same pointer for the same
    // set.
    if (frames == shownFrames) return;
    shownFrames = frames;
    GameSprite* sprite = getGameSprite();
    // Read before setSprite() so they can be put back after it.
    int index = sprite->getFrameIndex();
    int fps = sprite->getFps();
    engine::Rect box = sprite->getCollisionBox();
    sprite->setSprite(weapon.armSprite.sheet, frames, framesPerSet());
    sprite->setFps(fps);
    sprite->setFrameIndex(index);
    sprite->setCollisionBox(box);
    sprite->setOrigin(weapon.armOrigin);
}
