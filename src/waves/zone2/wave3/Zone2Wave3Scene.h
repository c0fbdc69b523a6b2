/*
 * Career position 1, 2 is zone 2 wave 3, counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave3Scene final : public CareerWaveScene<Zone2Wave3Scene, 1, 2> {
public:
    static const WaveSceneRow row;
};
