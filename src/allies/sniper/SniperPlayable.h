#pragma once

#include "allies/AllyPlayable.h"

// Deadeye's body: a lean marksman in a long coat.
class SniperPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 2;

    static SniperPlayable* create();
    SniperPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
