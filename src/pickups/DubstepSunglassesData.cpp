/*
 * The order of the entries matters: the index is the ally id.
 */
#include "pickups/DubstepSunglasses.h"

const engine::Vec2 DubstepSunglasses::allyEyePositions[11] = {
    {10, 34}, {9, 34},  {8, 38},  {19, 39}, {14, 43}, {20, 45},
    {13, 36}, {15, 32}, {16, 42}, {35, 39}, {13, 38},
};
