#pragma once

#include "allies/AllyPlayable.h"

// Jen's body: a soldier with a pistol.
class JenPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 6;

    static JenPlayable* create();
    JenPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
