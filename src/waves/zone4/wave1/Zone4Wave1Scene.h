/*
 * Binds the scene row to zone 4, wave 1, which the template counts from zero as 3, 0.
 */
#pragma once

#include "level/WaveScene.h"

class Zone4Wave1Scene final : public CareerWaveScene<Zone4Wave1Scene, 3, 0> {
public:
    static const WaveSceneRow row;
};
