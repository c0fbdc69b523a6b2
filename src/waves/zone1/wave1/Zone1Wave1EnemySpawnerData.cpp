// Zone 1, wave 1: the opening walk; the last seven strong cats lie past the end of the street.
#include "waves/zone1/wave1/Zone1Wave1EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
} // namespace

// Entries run in rising order of distance, from 550 to 3251, before the seven at 13500. Strong
// cats begin at 1550 and fast ones at 2750. Pairs such as 1950 and 1951 stand one unit apart at
// different heights, so they come practically side by side. The size 35 is 28 cats on the street
// plus those seven, and it must change here and in the header together: too many entries fail to
// compile, while too few leave empty ones at the end. The outer braces belong to std::array, the
// inner ones to the array inside it.
const std::array<EnemySpawnEntry, 35> Zone1Wave1EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_MID}},      {T::STANDARD_NORMAL, {750, P::POS_MIDHIGH}},
    {T::STANDARD_NORMAL, {800, P::POS_MIDLOW}},   {T::STANDARD_NORMAL, {1000, P::POS_MID}},
    {T::STANDARD_NORMAL, {1050, P::POS_MIDLOW}},  {T::STANDARD_NORMAL, {1150, P::POS_MIDHIGH}},
    {T::STANDARD_NORMAL, {1200, P::POS_MID}},     {T::STANDARD_NORMAL, {1350, P::POS_MID}},
    {T::STANDARD_STRONG, {1550, P::POS_MID}},     {T::STANDARD_NORMAL, {1800, P::POS_MIDHIGH}},
    {T::STANDARD_NORMAL, {1801, P::POS_MIDLOW}},  {T::STANDARD_STRONG, {1950, P::POS_HIGH}},
    {T::STANDARD_STRONG, {1951, P::POS_LOW}},     {T::STANDARD_NORMAL, {2100, P::POS_LOW}},
    {T::STANDARD_NORMAL, {2200, P::POS_MIDLOW}},  {T::STANDARD_NORMAL, {2300, P::POS_MID}},
    {T::STANDARD_STRONG, {2400, P::POS_MIDHIGH}}, {T::STANDARD_STRONG, {2500, P::POS_HIGH}},
    {T::STANDARD_STRONG, {2650, P::POS_HIGH}},    {T::STANDARD_STRONG, {2651, P::POS_LOW}},
    {T::STANDARD_FAST, {2750, P::POS_MID}},       {T::STANDARD_STRONG, {2950, P::POS_MID}},
    {T::STANDARD_NORMAL, {3025, P::POS_MIDHIGH}}, {T::STANDARD_NORMAL, {3026, P::POS_MIDLOW}},
    {T::STANDARD_NORMAL, {3100, P::POS_HIGH}},    {T::STANDARD_NORMAL, {3101, P::POS_LOW}},
    {T::STANDARD_FAST, {3250, P::POS_HIGH}},      {T::STANDARD_FAST, {3251, P::POS_LOW}},
    {T::STANDARD_STRONG, {13500, P::POS_MID}},    {T::STANDARD_STRONG, {13500, P::POS_MID}},
    {T::STANDARD_STRONG, {13500, P::POS_MID}},    {T::STANDARD_STRONG, {13500, P::POS_MID}},
    {T::STANDARD_STRONG, {13500, P::POS_MID}},    {T::STANDARD_STRONG, {13500, P::POS_MID}},
    {T::STANDARD_STRONG, {13500, P::POS_MID}},
}};
