// Zone 4, wave 5: fast cats and fast hover cats run with the boss.
#include "waves/zone4/wave5/Zone4Wave5EnemySpawner.h"

#include "level/EnemyPositionConstants.h"

namespace {
using P = EnemyPositionConstants;
using T = EnemyType;
// Added to a lane's height for the hover cats only, which places them at that offset from the
// lane.
constexpr float HOVER = P::POS_HOVER_OFFSET;
} // namespace

// The x values never fall from one entry to the next; cats that share an x, as at 650, stand at
// different heights. The size must match the header, and a twelfth entry would not compile until
// both are raised.
const std::array<EnemySpawnEntry, 11> Zone4Wave5EnemySpawner::entries = {{
    {T::STANDARD_NORMAL, {550, P::POS_MID}},
    {T::STANDARD_FAST, {600, P::POS_LOW}},
    {T::STANDARD_STRONG, {650, P::POS_MIDHIGH}},
    {T::HOVER_FAST, {650, P::POS_LOW + HOVER}},
    {T::STANDARD_FAST, {725, P::POS_MID}},
    {T::HOVER_FAST, {726, P::POS_HIGH + HOVER}},
    {T::STANDARD_STRONG, {775, P::POS_MIDHIGH}},
    {T::STANDARD_FAST, {775, P::POS_LOW}},
    {T::HOVER_FAST, {825, P::POS_MIDLOW + HOVER}},
    {T::STANDARD_STRONG, {825, P::POS_MID}},
    {T::STANDARD_FAST, {850, P::POS_MID}},
}};
