/*
 * Drives the hands' animation from the body's, so the two cannot drift apart, and publishes the
 * current frame in a static field.
 */
#include "allies/psychic/PsychicPlayable.h"

#include "allies/psychic/PsychicArm.h"
#include "framework/GameSprite.h"
#include "state/GameState.h"

PsychicPlayable* PsychicPlayable::create() {
    return engine::createAutoreleased<PsychicPlayable>();
}

TomArmObject* PsychicPlayable::getArmObject() {
    return PsychicArm::create();
}

void PsychicPlayable::postConstruct() {
    AllyPlayable::postConstruct();
    if (auto* hands = dynamic_cast<PsychicArm*>(arm)) hands->setMainBody(this);
}

void PsychicPlayable::step(float dt) {
    AllyPlayable::step(dt);
    auto* hands = dynamic_cast<PsychicArm*>(arm);
    if (GameState::getInstance()->playerHealth <= 0 || hands == nullptr) return;
    GameSprite* body = getGameSprite();
    // The body restarts before its frame is copied, so the hands begin the charge on frame 0 in
    // the same step.
    if (hands->takeChargeStarted()) body->setFrameIndex(0);
    hands->getGameSprite()->setFrameIndex(body->getFrameIndex());
    frameIndex = body->getFrameIndex();
}
