#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 1 wave 4: its pieces in order; the last one ends the wave.
class Zone1Wave4BackgroundController final : public ListBackgroundController {
public:
    static Zone1Wave4BackgroundController* create();
    Zone1Wave4BackgroundController();
};
