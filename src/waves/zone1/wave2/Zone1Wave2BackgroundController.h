#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 1 wave 2: its pieces in order; the last one ends the wave.
class Zone1Wave2BackgroundController final : public ListBackgroundController {
public:
    static Zone1Wave2BackgroundController* create();
    Zone1Wave2BackgroundController();
};
