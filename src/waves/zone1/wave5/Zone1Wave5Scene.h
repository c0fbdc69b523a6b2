/*
 * Career position 0, 4 is zone 1 wave 5, counted from zero.
 */
#pragma once

#include "level/WaveScene.h"

class Zone1Wave5Scene final : public CareerWaveScene<Zone1Wave5Scene, 0, 4> {
public:
    static const WaveSceneRow row;
};
