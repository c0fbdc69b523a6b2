/*
 * Pairs the playable body with the sweeping minigun arm; the heavy escort template supplies the
 * shared behaviour.
 */
#pragma once

#include "allies/HeavyEscortBody.h"
#include "allies/grusha/GrushaArmSupport.h"
#include "allies/grusha/GrushaPlayable.h"

// Grusha as an escort beside Tom.
class GrushaSupport final : public HeavyEscortBody<GrushaPlayable, GrushaArmSupport> {
public:
    static GrushaSupport* create() { return engine::createAutoreleased<GrushaSupport>(); }
};
