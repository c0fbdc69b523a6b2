#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 3 wave 3: its pieces in order; the last one ends the wave.
class Zone3Wave3BackgroundController final : public ListBackgroundController {
public:
    static Zone3Wave3BackgroundController* create();
    Zone3Wave3BackgroundController();
};
