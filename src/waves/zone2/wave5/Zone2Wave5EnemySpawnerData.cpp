// Zone 2, wave 5: fast cats and fast hover cats escort the boss.
#include "waves/zone2/wave5/Zone2Wave5EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
// Added to the row height for the HOVER kinds only. A walking cat takes its row constant as it is.
constexpr float HOVER = P::POS_HOVER_OFFSET;
} // namespace

// The size is part of the type and must match the header. One entry too many fails to compile, but
// one too few compiles and leaves a zeroed cat at the end. The first coordinate never falls from
// one entry to the next, running from 550 to 1200.
const std::array<EnemySpawnEntry, 17> Zone2Wave5EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_MIDHIGH}},
    {T::STANDARD_FAST, {650, P::POS_MID}},
    {T::STANDARD_FAST, {725, P::POS_LOW}},
    {T::STANDARD_STRONG, {725, P::POS_HIGH}},
    {T::HOVER_FAST, {800, P::POS_HIGH + HOVER}},
    {T::STANDARD_FAST, {801, P::POS_MID}},
    {T::STANDARD_FAST, {900, P::POS_HIGH}},
    {T::STANDARD_STRONG, {950, P::POS_MIDHIGH}},
    {T::HOVER_NORMAL, {950, P::POS_MIDLOW + HOVER}},
    {T::STANDARD_FAST, {1025, P::POS_LOW}},
    {T::HOVER_FAST, {1075, P::POS_MID + HOVER}},
    {T::STANDARD_STRONG, {1075, P::POS_LOW}},
    {T::STANDARD_FAST, {1125, P::POS_MIDHIGH}},
    {T::STANDARD_FAST, {1125, P::POS_MIDLOW}},
    {T::HOVER_FAST, {1125, P::POS_LOW + HOVER}},
    {T::STANDARD_FAST, {1175, P::POS_MID}},
    {T::STANDARD_STRONG, {1200, P::POS_LOW}},
}};
