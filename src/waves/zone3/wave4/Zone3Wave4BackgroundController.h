#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 3 wave 4: its pieces in order; the last one ends the wave.
class Zone3Wave4BackgroundController final : public ListBackgroundController {
public:
    static Zone3Wave4BackgroundController* create();
    Zone3Wave4BackgroundController();
};
