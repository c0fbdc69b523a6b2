#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 2 wave 3: its pieces in order; the last one ends the wave.
class Zone2Wave3BackgroundController final : public ListBackgroundController {
public:
    static Zone2Wave3BackgroundController* create();
    Zone2Wave3BackgroundController();
};
