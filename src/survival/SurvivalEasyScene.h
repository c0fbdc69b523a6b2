#pragma once

#include "survival/SurvivalRunScene.h"

// The easy run: the terrace street at the career's pace.
class SurvivalEasyScene final : public SurvivalRun<SurvivalEasyScene> {
public:
    static const SurvivalSceneRow row;
};
