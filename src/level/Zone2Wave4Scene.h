/*
 * Instantiates the career wave scene template with 1 and 3, adding no members.
 */
#pragma once

#include "level/WaveScene.h"

class Zone2Wave4Scene final : public CareerWaveScene<Zone2Wave4Scene, 1, 3> {};
