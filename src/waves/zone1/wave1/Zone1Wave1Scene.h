/*
 * Ties the row to zone index 0 and wave index 0.
 */
#pragma once

#include "level/WaveScene.h"

class Zone1Wave1Scene final : public CareerWaveScene<Zone1Wave1Scene, 0, 0> {
public:
    static const WaveSceneRow row;
};
