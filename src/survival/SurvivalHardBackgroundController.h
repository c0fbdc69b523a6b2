#pragma once

#include "world/ListBackgroundController.h"

// The endless hangar of survival hard: random wall pieces, and a loading dock, once started,
// runs on for a random length and is always closed by its end piece.
class SurvivalHardBackgroundController final : public ListBackgroundController {
public:
    static SurvivalHardBackgroundController* create();
    SurvivalHardBackgroundController();

    const BackgroundSectionData* getNextBackgroundSectionData() override;

private:
    const BackgroundSectionData* lastPiece = nullptr;
};
