#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 1 wave 3: its pieces in order; the last one ends the wave.
class Zone1Wave3BackgroundController final : public ListBackgroundController {
public:
    static Zone1Wave3BackgroundController* create();
    Zone1Wave3BackgroundController();
};
