#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 5 wave 1: its pieces in order, over and over.
class Zone5Wave1BackgroundController final : public ListBackgroundController {
public:
    static Zone5Wave1BackgroundController* create();
    Zone5Wave1BackgroundController();
};
