#include "enemies/BossWaveCats.h"

#include "enemies/EnemyType.h"

// Tried in order: the first row the draw falls under gives the kind.
// clang-format off
const std::array<BossWaveCats::Row, 6> BossWaveCats::rows = {{
    //  kind                        zone 4   zone 5   flies
    {EnemyType::MECH_PAWS,          0.01f,   0.03f,   false},
    {EnemyType::HOVER_NORMAL,       0.1f,    0.1f,    true},
    {EnemyType::HOVER_FAST,         0.2f,    0.2f,    true},
    {EnemyType::HOVER_STRONG,       0.3f,    0.3f,    true},
    {EnemyType::STANDARD_FAST,      0.6f,    0.6f,    false},
    {EnemyType::STANDARD_STRONG,    0.8f,    0.8f,    false},
}};
const BossWaveCats::Row BossWaveCats::otherwise = {EnemyType::STANDARD_NORMAL, 1, 1, false};
// clang-format on
