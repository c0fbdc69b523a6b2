/*
 * Joins the playable body and the self-firing arm through the shared heavy escort template, adding
 * just a factory.
 */
#pragma once

#include "allies/HeavyEscortBody.h"
#include "allies/boomBear/BoomBearArmSupport.h"
#include "allies/boomBear/BoomBearPlayable.h"

// Desmond as an escort beside Tom.
class BoomBearSupport final : public HeavyEscortBody<BoomBearPlayable, BoomBearArmSupport> {
public:
    static BoomBearSupport* create() { return engine::createAutoreleased<BoomBearSupport>(); }
};
