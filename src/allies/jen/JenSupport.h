#pragma once

#include "allies/LightEscortBody.h"
#include "allies/jen/JenArmSupport.h"
#include "allies/jen/JenPlayable.h"

// Jen as an escort beside Tom.
class JenSupport final : public LightEscortBody<JenPlayable, JenArmSupport> {
public:
    static JenSupport* create() { return engine::createAutoreleased<JenSupport>(); }
};
