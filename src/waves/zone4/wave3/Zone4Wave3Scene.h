/*
 * Binds the scene row to zone 4, wave 3, counted from zero as 3, 2.
 */
#pragma once

#include "level/WaveScene.h"

class Zone4Wave3Scene final : public CareerWaveScene<Zone4Wave3Scene, 3, 2> {
public:
    static const WaveSceneRow row;
};
