/*
 * Places the scene as zone 3, wave 5, counted from zero as 2, 4.
 */
#pragma once

#include "level/WaveScene.h"

class Zone3Wave5Scene final : public CareerWaveScene<Zone3Wave5Scene, 2, 4> {
public:
    static const WaveSceneRow row;
};
