#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 2 wave 5: its pieces in order, over and over.
class Zone2Wave5BackgroundController final : public ListBackgroundController {
public:
    static Zone2Wave5BackgroundController* create();
    Zone2Wave5BackgroundController();
};
