#pragma once

#include "world/ListBackgroundController.h"

// The endless shopping street of survival medium: any shop front after any other.
class SurvivalNormalBackgroundController final : public ListBackgroundController {
public:
    static SurvivalNormalBackgroundController* create();
    SurvivalNormalBackgroundController();

    const BackgroundSectionData* getNextBackgroundSectionData() override;
};
