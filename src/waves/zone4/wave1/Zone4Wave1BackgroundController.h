#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 4 wave 1: its pieces in order; the last one ends the wave.
class Zone4Wave1BackgroundController final : public ListBackgroundController {
public:
    static Zone4Wave1BackgroundController* create();
    Zone4Wave1BackgroundController();
};
