#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 1 wave 5: its pieces in order, over and over.
class Zone1Wave5BackgroundController final : public ListBackgroundController {
public:
    static Zone1Wave5BackgroundController* create();
    Zone1Wave5BackgroundController();
};
