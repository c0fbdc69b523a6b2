#include "allies/mrsJohnson/MrsJohnsonPlayable.h"

#include "allies/mrsJohnson/MrsJohnsonArm.h"
#include "framework/GameSprite.h"

MrsJohnsonPlayable* MrsJohnsonPlayable::create() {
    return engine::createAutoreleased<MrsJohnsonPlayable>();
}

TomArmObject* MrsJohnsonPlayable::getArmObject() {
    return MrsJohnsonArm::create();
}

void MrsJohnsonPlayable::step(float dt) {
    AllyPlayable::step(dt);
    auto* hands = dynamic_cast<MrsJohnsonArm*>(arm);
    // A throw plays out by itself: her standing body has a single frame, which would hold the
    // throw short of its release frames.
    if (hands == nullptr || hands->isThrowing()) return;
    hands->getGameSprite()->setFrameIndex(getGameSprite()->getFrameIndex());
}
