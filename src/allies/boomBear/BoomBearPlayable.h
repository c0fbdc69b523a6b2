#pragma once

#include "allies/AllyPlayable.h"

// Desmond's body: a bear with a grenade launcher on his shoulder.
class BoomBearPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 4;

    static BoomBearPlayable* create();
    BoomBearPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
