#pragma once

#include "allies/AllyPlayable.h"

// Grusha's body: a big woman with a minigun. She has no look of her own for the last damage
// stage and keeps the one before.
class GrushaPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 3;

    static GrushaPlayable* create();
    GrushaPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
