#pragma once

#include "allies/AllyPlayable.h"

// Hugbot 3000's body: a robot whose first scratches only show at the second damage stage.
class HugbotPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 7;

    static HugbotPlayable* create();
    HugbotPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
};
