/*
 * Binds Nicholas' body and arm together through the LightEscortBody template; apart from create,
 * the class adds nothing of its own.
 */
#pragma once

#include "allies/LightEscortBody.h"
#include "allies/renegade/RenegadeArmSupport.h"
#include "allies/renegade/RenegadePlayable.h"

// Nicholas as an escort beside Tom.
class RenegadeSupport final : public LightEscortBody<RenegadePlayable, RenegadeArmSupport> {
public:
    static RenegadeSupport* create() { return engine::createAutoreleased<RenegadeSupport>(); }
};
