/*
 * Places the scene as zone 3, wave 2, counted from zero as 2, 1.
 */
#pragma once

#include "level/WaveScene.h"

class Zone3Wave2Scene final : public CareerWaveScene<Zone3Wave2Scene, 2, 1> {
public:
    static const WaveSceneRow row;
};
