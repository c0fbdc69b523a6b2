#pragma once

#include "allies/HeavyEscort.h"
#include "allies/HeavyVolley.h"
#include "allies/voice/AllyInGameTauntSoundSet.h"
#include "allies/voice/DialogueManager.h"
#include "player/PlayableBase.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// A heavy escort's arm: the character's own arm, idle until its body is tapped, then one volley
// by the character's pattern and a cooldown. It ignores the player's finger.
template <typename Arm> class HeavyEscortArm : public Arm, public HeavyEscort {
public:
    void postConstruct() override {
        Arm::postConstruct();
        volley.setUp(*this, getBulletsPerClip());
    }
    void step(float dt) override {
        Arm::step(dt);
        if (volley.step(*this, dt, timing(), getVolleyPattern(),
                        [this] { reEnableAfterCooldown(); }))
            volleyEnded();
    }
    bool onGlobalTouchStart(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchRelease(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchMove(engine::Touch*, engine::Event*) override { return false; }

    virtual float getDelayBetweenShot() = 0;
    virtual float getDelayBetweenClip() = 0;
    virtual int getBulletsPerClip() = 0;
    void reEnableAfterCooldown() override { volley.reEnable(*this); }
    void setMainBody(PlayableBase* body) override { volley.setMainBody(body); }
    void activate() override {
        if (!volley.activate(*this, getVolleyPattern()) || volley.getMainBody() == nullptr) return;
        DialogueManager::playDialogue(
            AllyInGameTauntSoundSet::getInGameTauntSoundFile(volley.getMainBody()->getAllyId()));
    }

    virtual VolleyPattern getVolleyPattern() = 0;

protected:
    // The volley is over and the cooldown has begun.
    virtual void volleyEnded() {}
    EscortTiming timing() {
        return {getDelayBetweenShot(), getDelayBetweenClip(), getBulletsPerClip()};
    }

    HeavyVolley volley;
};
