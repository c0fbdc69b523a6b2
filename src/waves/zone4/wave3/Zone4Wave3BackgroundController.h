#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 4 wave 3: its pieces in order; the last one ends the wave.
class Zone4Wave3BackgroundController final : public ListBackgroundController {
public:
    static Zone4Wave3BackgroundController* create();
    Zone4Wave3BackgroundController();
};
