/*
 * Pairs Deadeye's body with his escort arm through the HeavyEscortBody template, adding only
 * create.
 */
#pragma once

#include "allies/HeavyEscortBody.h"
#include "allies/sniper/SniperArmSupport.h"
#include "allies/sniper/SniperPlayable.h"

// Deadeye as an escort beside Tom.
class SniperSupport final : public HeavyEscortBody<SniperPlayable, SniperArmSupport> {
public:
    static SniperSupport* create() { return engine::createAutoreleased<SniperSupport>(); }
};
