// The four survival spawners: easy brings in the other cats slowly; medium and hard crowd the
// street with every kind, head cats and mechs included; the cameo run only ever ramps.
#include "survival/SurvivalEasyEnemySpawner.h"
#include "survival/SurvivalFizzleBopModeEnemySpawner.h"
#include "survival/SurvivalHardEnemySpawner.h"
#include "survival/SurvivalNormalEnemySpawner.h"

namespace {

using T = EnemyType;

// The settings hold spans, which only point at these arrays, so the arrays must outlive the
// spawners; at namespace scope they do.
constexpr T::Value standard[] = {T::STANDARD_NORMAL};
constexpr T::Value fastAndStrong[] = {T::STANDARD_FAST, T::STANDARD_STRONG};
constexpr T::Value hovers[] = {T::HOVER_NORMAL, T::HOVER_FAST, T::HOVER_STRONG};
// Doubling both kinds keeps them even with each other but doubles their weight against the rest of
// the pool.
constexpr T::Value fastAndStrongPairs[] = {T::STANDARD_FAST, T::STANDARD_FAST, T::STANDARD_STRONG,
                                           T::STANDARD_STRONG};
constexpr T::Value hoverPairs[] = {T::HOVER_NORMAL, T::HOVER_NORMAL, T::HOVER_FAST,
                                   T::HOVER_FAST,   T::HOVER_STRONG, T::HOVER_STRONG};
constexpr T::Value headCats[] = {T::HEADCAT_FIZZLEBOP, T::HEADCAT_ROLLOBASK, T::HEADCAT_MOPSY9,
                                 T::HEADCAT_ZUB, T::HEADCAT_FENNICK};
constexpr T::Value mechPair[] = {T::MECH_PAWS, T::MECH_PAWS};

// Once both additions are in, the pool holds 1 + 2 + 3 = 6 entries, one for each kind, so each is
// drawn one time in six.
constexpr SurvivalPoolAddition easyGrowth[] = {{10, fastAndStrong, 1}, {40, hovers, 1}};
// The pool grows from 10 to 30, 48, 63 and at last 65 entries, so a mech then comes up 2 times in
// 65.
constexpr SurvivalPoolAddition mediumGrowth[] = {
    {1, fastAndStrongPairs, 5}, {15, hoverPairs, 3}, {50, headCats, 3}, {70, mechPair, 1}};
// An addition at 0 joins after the first cat is drawn, so that cat is still a standard one. The
// pool ends at 73 entries, 4 of them mechs.
constexpr SurvivalPoolAddition hardGrowth[] = {{0, fastAndStrongPairs, 5},
                                               {10, hoverPairs, 5},
                                               {40, headCats, 3},
                                               {70, mechPair, 1},
                                               {100, mechPair, 1}};

} // namespace

const SurvivalSpawnerSettings SurvivalEasyEnemySpawner::settings = {30,         100, standard, 1,
                                                                    easyGrowth, 10,  20,       400};
const SurvivalSpawnerSettings SurvivalNormalEnemySpawner::settings = {
    30, 100, standard, 10, mediumGrowth, 10, 20, 400};
// The smallest gap of 40 puts the floor for the largest at 50, reached by ten ramps, at count 110.
const SurvivalSpawnerSettings SurvivalHardEnemySpawner::settings = {40,         100, standard, 4,
                                                                    hardGrowth, 10,  20,       400};
// The start kinds are empty because this spawner overrides `fillStartPool`. The last 0 lets the
// ramps go on without end; the largest gap first reaches its floor of 20 at count 320.
const SurvivalSpawnerSettings SurvivalFizzleBopModeEnemySpawner::settings = {10, 100, {}, 0,
                                                                             {}, 20,  20, 0};
