#pragma once

#include "world/ListBackgroundController.h"

// The street of the title screen: its pieces in order, over and over.
class ModeSelectBackgroundController final : public ListBackgroundController {
public:
    static ModeSelectBackgroundController* create();
    ModeSelectBackgroundController();
};
