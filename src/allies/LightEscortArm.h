#pragma once

#include "allies/LightBurst.h"
#include "allies/voice/AllyInGameTauntDialogueManager.h"
#include "allies/voice/AllyInGameTauntSoundSet.h"
#include "player/PlayableBase.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// A light escort's arm: the character's own arm, aimed and fired by the burst rule instead of
// the player's finger, which it ignores.
template <typename Arm> class LightEscortArm : public Arm {
public:
    void postConstruct() override {
        Arm::postConstruct();
        burst.reset(getBulletsPerClip());
    }
    void step(float dt) override {
        Arm::step(dt);
        if (burst.step(*this, dt, timing()) == LightBurst::FIRST_SHOT) callOut();
    }
    bool onGlobalTouchStart(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchRelease(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchMove(engine::Touch*, engine::Event*) override { return false; }

    virtual float getDelayBetweenShot() = 0;
    virtual float getDelayBetweenClip() = 0;
    virtual int getBulletsPerClip() = 0;

protected:
    // The character's fight call, now and then.
    void callOut() {
        auto* body = dynamic_cast<PlayableBase*>(this->getParent());
        if (body == nullptr) return;
        AllyInGameTauntDialogueManager::playDialogue(
            AllyInGameTauntSoundSet::getInGameTauntSoundFile(body->getAllyId()));
    }
    EscortTiming timing() {
        return {getDelayBetweenShot(), getDelayBetweenClip(), getBulletsPerClip()};
    }

    LightBurst burst;
};
