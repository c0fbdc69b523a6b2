/*
 * Career position 1, 0 is zone 2 wave 1, counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave1Scene final : public CareerWaveScene<Zone2Wave1Scene, 1, 0> {
public:
    static const WaveSceneRow row;
};
