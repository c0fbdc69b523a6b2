/*
 * Ties the wave's row to the shared career scene, with zone and wave counted from 0.
 */
#pragma once

#include "level/WaveScene.h"

class Zone4Wave5Scene final : public CareerWaveScene<Zone4Wave5Scene, 3, 4> {
public:
    static const WaveSceneRow row;
};
