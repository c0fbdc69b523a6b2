// Zone 1, wave 5: a few cats run in beside the boss.
#include "waves/zone1/wave5/Zone1Wave5EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
} // namespace

// The size in the type must follow the list: a twelfth row would not compile, while a dropped row
// would leave a default-filled entry at the end. The x values never fall from row to row, but two
// may be equal, like the pair at 825.
const std::array<EnemySpawnEntry, 11> Zone1Wave5EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_MIDLOW}},
    {T::STANDARD_NORMAL, {625, P::POS_HIGH}},
    {T::STANDARD_NORMAL, {700, P::POS_MID}},
    {T::STANDARD_FAST, {750, P::POS_MIDLOW}},
    {T::STANDARD_NORMAL, {825, P::POS_HIGH}},
    {T::STANDARD_STRONG, {825, P::POS_MID}},
    {T::STANDARD_NORMAL, {875, P::POS_LOW}},
    {T::STANDARD_NORMAL, {925, P::POS_MID}},
    {T::STANDARD_FAST, {926, P::POS_HIGH}},
    {T::STANDARD_STRONG, {975, P::POS_MIDHIGH}},
    {T::STANDARD_NORMAL, {1000, P::POS_LOW}},
}};
