#pragma once

#include "world/TerraceBackgroundController.h"

// The endless terrace street of survival easy.
class SurvivalEasyBackgroundController final : public TerraceBackgroundController {
public:
    static SurvivalEasyBackgroundController* create();
    SurvivalEasyBackgroundController();
};
