#pragma once

#include "allies/HeavyEscortBody.h"
#include "allies/soldier/SoldierArmSupport.h"
#include "allies/soldier/SoldierPlayable.h"

// Dirk as an escort beside Tom; his launcher is long, so he stands a little further back.
class SoldierSupport final : public HeavyEscortBody<SoldierPlayable, SoldierArmSupport> {
public:
    static constexpr float stepBack = 20;

    static SoldierSupport* create() { return engine::createAutoreleased<SoldierSupport>(); }
    void postConstruct() override {
        HeavyEscortBody::postConstruct();
        setPositionX(getPositionX() - stepBack);
    }
};
