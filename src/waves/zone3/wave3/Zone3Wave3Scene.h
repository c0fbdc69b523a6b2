/*
 * Places the scene as zone 3, wave 3, counted from zero as 2, 2.
 */
#pragma once

#include "level/WaveScene.h"

class Zone3Wave3Scene final : public CareerWaveScene<Zone3Wave3Scene, 2, 2> {
public:
    static const WaveSceneRow row;
};
