#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 4 wave 2: its pieces in order; the last one ends the wave.
class Zone4Wave2BackgroundController final : public ListBackgroundController {
public:
    static Zone4Wave2BackgroundController* create();
    Zone4Wave2BackgroundController();
};
