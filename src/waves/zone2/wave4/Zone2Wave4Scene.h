/*
 * Career position 1, 3 is zone 2 wave 4, counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave4Scene final : public CareerWaveScene<Zone2Wave4Scene, 1, 3> {
public:
    static const WaveSceneRow row;
};
