/*
 * Career position 1, 1 is zone 2 wave 2, counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave2Scene final : public CareerWaveScene<Zone2Wave2Scene, 1, 1> {
public:
    static const WaveSceneRow row;
};
