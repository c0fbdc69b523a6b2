// Zone 3, wave 5: hover cats of every kind circle the boss.
#include "waves/zone3/wave5/Zone3Wave5EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
// Goes on top of the row height in the six HOVER entries and in no other.
constexpr float HOVER = P::POS_HOVER_OFFSET;
} // namespace

// Fourteen has to agree with the header, and a missing entry would be filled with zeros without a
// compile error. Keep the first coordinate from falling down the list, as it does now from 550 to
// 1200; equal values, such as the two at 900, are in use.
const std::array<EnemySpawnEntry, 14> Zone3Wave5EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_MID}},
    {T::STANDARD_FAST, {625, P::POS_MIDLOW}},
    {T::HOVER_NORMAL, {725, P::POS_LOW + HOVER}},
    {T::STANDARD_STRONG, {800, P::POS_MIDLOW}},
    {T::HOVER_FAST, {801, P::POS_MIDHIGH + HOVER}},
    {T::STANDARD_NORMAL, {900, P::POS_HIGH}},
    {T::STANDARD_FAST, {900, P::POS_MID}},
    {T::HOVER_STRONG, {1000, P::POS_MID + HOVER}},
    {T::HOVER_FAST, {1050, P::POS_LOW + HOVER}},
    {T::STANDARD_NORMAL, {1100, P::POS_LOW}},
    {T::HOVER_NORMAL, {1100, P::POS_MIDHIGH + HOVER}},
    {T::STANDARD_STRONG, {1150, P::POS_HIGH}},
    {T::HOVER_FAST, {1150, P::POS_LOW + HOVER}},
    {T::STANDARD_FAST, {1200, P::POS_MID}},
}};
