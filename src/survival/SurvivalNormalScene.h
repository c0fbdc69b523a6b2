#pragma once

#include "survival/SurvivalRunScene.h"

// The medium run, a little faster, with head cats and mechs later on.
class SurvivalNormalScene final : public SurvivalRun<SurvivalNormalScene> {
public:
    static const SurvivalSceneRow row;
};
