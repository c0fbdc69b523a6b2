/*
 * Ties the row to career position 0, 3, both counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone1Wave4Scene final : public CareerWaveScene<Zone1Wave4Scene, 0, 3> {
public:
    static const WaveSceneRow row;
};
