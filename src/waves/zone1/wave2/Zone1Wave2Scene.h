/*
 * Ties the row to zone index 0 and wave index 1.
 */
#pragma once

#include "level/WaveScene.h"

class Zone1Wave2Scene final : public CareerWaveScene<Zone1Wave2Scene, 0, 1> {
public:
    static const WaveSceneRow row;
};
