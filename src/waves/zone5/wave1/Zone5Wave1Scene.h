/*
 * Ties the wave's row to the shared career scene, with zone and wave counted from 0.
 */
#pragma once

#include "level/WaveScene.h"

class Zone5Wave1Scene final : public CareerWaveScene<Zone5Wave1Scene, 4, 0> {
public:
    static const WaveSceneRow row;
};
