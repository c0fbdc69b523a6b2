#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 4 wave 4: its pieces in order; the last one ends the wave.
class Zone4Wave4BackgroundController final : public ListBackgroundController {
public:
    static Zone4Wave4BackgroundController* create();
    Zone4Wave4BackgroundController();
};
