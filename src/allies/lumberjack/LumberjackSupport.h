/*
 * Pairs the two-armed body with the sweeping cannon arm; the heavy escort template supplies the
 * behaviour shared by such escorts.
 */
#pragma once

#include "allies/HeavyEscortBody.h"
#include "allies/lumberjack/LumberjackArmSupport.h"
#include "allies/lumberjack/LumberjackPlayable.h"

// Benny as an escort beside Tom.
class LumberjackSupport final : public HeavyEscortBody<LumberjackPlayable, LumberjackArmSupport> {
public:
    static LumberjackSupport* create() { return engine::createAutoreleased<LumberjackSupport>(); }
};
