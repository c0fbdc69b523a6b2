#pragma once

#include "level/WaveScene.h"

// The final zone: a single boss wave.
class Zone5Wave1Scene final : public CareerWaveScene<Zone5Wave1Scene, 4, 0> {};
