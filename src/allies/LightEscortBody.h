#pragma once

#include "player/PlayableBase.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// A light escort: the character's body beside Tom, holding its escort arm; it fights by itself
// and taps on it do nothing.
template <typename Body, typename EscortArm> class LightEscortBody : public Body {
public:
    TomArmObject* getArmObject() override { return EscortArm::create(); }
    bool getIsPlayable() override { return false; }
    bool onTouchStart(engine::Touch*, engine::Event*) override { return false; }
};
