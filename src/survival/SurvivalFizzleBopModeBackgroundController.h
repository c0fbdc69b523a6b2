#pragma once

#include "world/TerraceBackgroundController.h"

// The endless terrace street of the Fizzlebop cameo run.
class SurvivalFizzleBopModeBackgroundController final : public TerraceBackgroundController {
public:
    static SurvivalFizzleBopModeBackgroundController* create();
    SurvivalFizzleBopModeBackgroundController();
};
