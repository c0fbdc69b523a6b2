/*
 * Pairs the playable body with the arm that aims each hand separately; the light escort template
 * supplies the shared behaviour.
 */
#pragma once

#include "allies/LightEscortBody.h"
#include "allies/mrsJohnson/MrsJohnsonArmSupport.h"
#include "allies/mrsJohnson/MrsJohnsonPlayable.h"

// Mrs Johnson as an escort beside Tom.
class MrsJohnsonSupport final : public LightEscortBody<MrsJohnsonPlayable, MrsJohnsonArmSupport> {
public:
    static MrsJohnsonSupport* create() { return engine::createAutoreleased<MrsJohnsonSupport>(); }
};
