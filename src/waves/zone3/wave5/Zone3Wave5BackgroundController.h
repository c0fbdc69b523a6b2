#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 3 wave 5: its pieces in order; the last one ends the wave.
class Zone3Wave5BackgroundController final : public ListBackgroundController {
public:
    static Zone3Wave5BackgroundController* create();
    Zone3Wave5BackgroundController();
};
