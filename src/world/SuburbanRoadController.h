#pragma once

#include "world/RandomRoadController.h"

// The road of the suburban waves: each piece drawn at random.
class SuburbanRoadController final : public RandomRoadController {
public:
    static SuburbanRoadController* create();
    SuburbanRoadController();
};
