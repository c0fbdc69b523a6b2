#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 3 wave 2: its pieces in order; the last one ends the wave.
class Zone3Wave2BackgroundController final : public ListBackgroundController {
public:
    static Zone3Wave2BackgroundController* create();
    Zone3Wave2BackgroundController();
};
