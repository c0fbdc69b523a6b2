#pragma once

#include "world/ListBackgroundController.h"

// The street of zone 4 wave 5: its pieces in order, over and over.
class Zone4Wave5BackgroundController final : public ListBackgroundController {
public:
    static Zone4Wave5BackgroundController* create();
    Zone4Wave5BackgroundController();
};
