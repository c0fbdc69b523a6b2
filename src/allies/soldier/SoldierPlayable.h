#pragma once

#include "allies/AllyPlayable.h"

// Dirk's body: a big soldier with a rocket launcher.
class SoldierPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 9;

    static SoldierPlayable* create();
    SoldierPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
