/*
 * Binds the scene row to zone 4, wave 4, counted from zero as 3, 3.
 */
#pragma once

#include "level/WaveScene.h"

class Zone4Wave4Scene final : public CareerWaveScene<Zone4Wave4Scene, 3, 3> {
public:
    static const WaveSceneRow row;
};
