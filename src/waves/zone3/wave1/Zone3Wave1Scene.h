/*
 * Places the scene as zone 3, wave 1, counted from zero as 2, 0.
 */
#pragma once

#include "level/WaveScene.h"

class Zone3Wave1Scene final : public CareerWaveScene<Zone3Wave1Scene, 2, 0> {
public:
    static const WaveSceneRow row;
};
