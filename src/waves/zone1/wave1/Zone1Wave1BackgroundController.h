#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 1 wave 1: its pieces in order; the last one ends the wave.
class Zone1Wave1BackgroundController final : public ListBackgroundController {
public:
    static Zone1Wave1BackgroundController* create();
    Zone1Wave1BackgroundController();
};
