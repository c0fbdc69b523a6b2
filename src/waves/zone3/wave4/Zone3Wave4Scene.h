/*
 * Places the scene as zone 3, wave 4, counted from zero as 2, 3.
 */
#pragma once

#include "level/WaveScene.h"

class Zone3Wave4Scene final : public CareerWaveScene<Zone3Wave4Scene, 2, 3> {
public:
    static const WaveSceneRow row;
};
