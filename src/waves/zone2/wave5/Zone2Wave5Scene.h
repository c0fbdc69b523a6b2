/*
 * Places the scene as zone 2, wave 5; both numbers count from zero, hence 1, 4.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave5Scene final : public CareerWaveScene<Zone2Wave5Scene, 1, 4> {
public:
    static const WaveSceneRow row;
};
