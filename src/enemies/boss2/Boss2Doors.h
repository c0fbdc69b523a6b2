#pragma once

#include "framework/GameObject.h"

// The side door of the zone 2 boss's van; it swings open for the thug and shut behind him.
class Boss2Doors final : public GameObject {
public:
    static Boss2Doors* create();
    void postConstruct() override;
    void animationEnd() override;

    void open();
    void close();
};
