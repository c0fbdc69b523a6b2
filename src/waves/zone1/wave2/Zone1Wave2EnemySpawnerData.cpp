// Zone 1, wave 2: mostly plain cats; the first fast and strong ones come from the middle on.
#include "waves/zone1/wave2/Zone1Wave2EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
} // namespace

// Entries never go back in distance, from 550 to 3300, and none lies far beyond the others as in
// wave 1. Of the 33 cats 24 are normal, three fast (1425, 2375 and 3075) and six strong, the first
// of them at 1800. Four pairs share one distance, at 800, 1525, 2375 and 2950, and each pair uses
// two different heights so that the cats don't overlap. When adding a cat, keep the order and
// raise the size here and in the header.
const std::array<EnemySpawnEntry, 33> Zone1Wave2EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_LOW}},      {T::STANDARD_NORMAL, {700, P::POS_MID}},
    {T::STANDARD_NORMAL, {800, P::POS_MIDLOW}},   {T::STANDARD_NORMAL, {800, P::POS_HIGH}},
    {T::STANDARD_NORMAL, {925, P::POS_MIDLOW}},   {T::STANDARD_NORMAL, {1050, P::POS_LOW}},
    {T::STANDARD_NORMAL, {1175, P::POS_HIGH}},    {T::STANDARD_NORMAL, {1300, P::POS_LOW}},
    {T::STANDARD_FAST, {1425, P::POS_HIGH}},      {T::STANDARD_NORMAL, {1525, P::POS_MID}},
    {T::STANDARD_NORMAL, {1525, P::POS_LOW}},     {T::STANDARD_NORMAL, {1675, P::POS_MIDHIGH}},
    {T::STANDARD_STRONG, {1800, P::POS_LOW}},     {T::STANDARD_NORMAL, {1875, P::POS_MID}},
    {T::STANDARD_NORMAL, {1975, P::POS_LOW}},     {T::STANDARD_STRONG, {2075, P::POS_MID}},
    {T::STANDARD_NORMAL, {2175, P::POS_LOW}},     {T::STANDARD_NORMAL, {2275, P::POS_LOW}},
    {T::STANDARD_NORMAL, {2276, P::POS_MID}},     {T::STANDARD_FAST, {2375, P::POS_HIGH}},
    {T::STANDARD_STRONG, {2375, P::POS_MIDLOW}},  {T::STANDARD_NORMAL, {2500, P::POS_MIDLOW}},
    {T::STANDARD_NORMAL, {2600, P::POS_MID}},     {T::STANDARD_NORMAL, {2700, P::POS_MIDLOW}},
    {T::STANDARD_STRONG, {2800, P::POS_MIDHIGH}}, {T::STANDARD_NORMAL, {2875, P::POS_HIGH}},
    {T::STANDARD_NORMAL, {2950, P::POS_MIDHIGH}}, {T::STANDARD_NORMAL, {2950, P::POS_MID}},
    {T::STANDARD_FAST, {3075, P::POS_MID}},       {T::STANDARD_NORMAL, {3125, P::POS_MIDLOW}},
    {T::STANDARD_STRONG, {3126, P::POS_HIGH}},    {T::STANDARD_NORMAL, {3225, P::POS_LOW}},
    {T::STANDARD_STRONG, {3300, P::POS_HIGH}},
}};
