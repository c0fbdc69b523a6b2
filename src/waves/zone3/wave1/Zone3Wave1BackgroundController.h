#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 3 wave 1: its pieces in order; the last one ends the wave.
class Zone3Wave1BackgroundController final : public ListBackgroundController {
public:
    static Zone3Wave1BackgroundController* create();
    Zone3Wave1BackgroundController();
};
