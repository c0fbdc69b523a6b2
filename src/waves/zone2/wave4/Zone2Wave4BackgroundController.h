#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 2 wave 4: its pieces in order; the last one ends the wave.
class Zone2Wave4BackgroundController final : public ListBackgroundController {
public:
    static Zone2Wave4BackgroundController* create();
    Zone2Wave4BackgroundController();
};
