#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 2 wave 2: its pieces in order; the last one ends the wave.
class Zone2Wave2BackgroundController final : public ListBackgroundController {
public:
    static Zone2Wave2BackgroundController* create();
    Zone2Wave2BackgroundController();
};
