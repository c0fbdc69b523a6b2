/*
 * Pairs the robot's playable body with the three-shot arm; the light escort template supplies the
 * shared behaviour.
 */
#pragma once

#include "allies/LightEscortBody.h"
#include "allies/hugbot/HugbotArmSupport.h"
#include "allies/hugbot/HugbotPlayable.h"

// Hugbot 3000 as an escort beside Tom.
class HugbotSupport final : public LightEscortBody<HugbotPlayable, HugbotArmSupport> {
public:
    static HugbotSupport* create() { return engine::createAutoreleased<HugbotSupport>(); }
};
