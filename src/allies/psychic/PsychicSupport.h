/*
 * Pairs the floating body with the self-charging hands; the light escort template supplies the
 * behaviour shared by such escorts.
 */
#pragma once

#include "allies/LightEscortBody.h"
#include "allies/psychic/PsychicArmSupport.h"
#include "allies/psychic/PsychicPlayable.h"

// Bhavani as an escort beside Tom.
class PsychicSupport final : public LightEscortBody<PsychicPlayable, PsychicArmSupport> {
public:
    static PsychicSupport* create() { return engine::createAutoreleased<PsychicSupport>(); }
};
