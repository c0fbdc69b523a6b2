#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 2 wave 1: its pieces in order; the last one ends the wave.
class Zone2Wave1BackgroundController final : public ListBackgroundController {
public:
    static Zone2Wave1BackgroundController* create();
    Zone2Wave1BackgroundController();
};
