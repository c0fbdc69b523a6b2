/*
 * Binds the scene row to zone 4, wave 2, counted from zero as 3, 1.
 */
#pragma once

#include "level/WaveScene.h"

class Zone4Wave2Scene final : public CareerWaveScene<Zone4Wave2Scene, 3, 1> {
public:
    static const WaveSceneRow row;
};
