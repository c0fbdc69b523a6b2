/*
 * Ties the row to zone index 0 and wave index 2.
 */
#pragma once

#include "level/WaveScene.h"

class Zone1Wave3Scene final : public CareerWaveScene<Zone1Wave3Scene, 0, 2> {
public:
    static const WaveSceneRow row;
};
