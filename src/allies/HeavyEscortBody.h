#pragma once

#include "allies/HeavyEscort.h"
#include "framework/GameSprite.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// A heavy escort: the character's body at the left edge, holding its escort arm; a tap on it
// (anywhere on the strip at the left of the screen) starts its volley. Until the player has
// first done so, a hint over it asks for the tap.
template <typename Body, typename EscortArm> class HeavyEscortBody : public Body {
public:
    TomArmObject* getArmObject() override { return EscortArm::create(); }
    bool getIsPlayable() override { return false; }

    void step(float dt) override {
        Body::step(dt);
        if (this->state != PlayableBase::STATE_DEAD && this->enabled &&
            !GameState::getInstance()->hasActivatedHeavyAlly)
            this->tapIcon->setVisible(true);
    }

    bool onTouchStart(engine::Touch* touch, engine::Event* event) override {
        PlayableBase::onTouchStart(touch, event);
        if (GameState::getInstance()->paused) return true;
        if (auto* escort = dynamic_cast<HeavyEscort*>(this->arm)) {
            escort->setMainBody(this);
            escort->activate();
        }
        return true;
    }
};
