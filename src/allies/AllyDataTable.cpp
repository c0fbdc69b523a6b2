#include "allies/AllyData.h"

namespace {

constexpr int HEAVY = AllyData::TYPE_HEAVY;
constexpr int LIGHT = AllyData::TYPE_LIGHT;
constexpr int PLAYER = AllyData::TYPE_PLAYER;

AllyData row(int type, int price, int weapon, const char* portrait, int s1, int s2, int s3) {
    return {type, price, weapon, {"menu_allyStore", portrait, 1}, s1, s2, s3};
}

} // namespace

// Heavy allies are never sold: they join through the story or survival.
// clang-format off
const std::array<AllyData, AllyData::allyCount> AllyData::allyData = {
    row(PLAYER,    0,  0, "tomLarge",        5, 5, 5),  // 0 Tom
    row(LIGHT,   700, 12, "nicolasLarge",    7, 6, 6),  // 1 Nicholas
    row(HEAVY,     0,  9, "deadeyeLarge",    8, 6, 10), // 2 Deadeye
    row(HEAVY,     0, 13, "grushaLarge",     6, 8, 10), // 3 Grusha
    row(HEAVY,     0, 14, "desmondLarge",    8, 7, 10), // 4 Desmond
    row(HEAVY,     0, 15, "bennyLarge",      5, 7, 10), // 5 Benny
    row(LIGHT,   300, 11, "jenLarge",        3, 6, 6),  // 6 Jen
    row(LIGHT,  1000, 16, "hugbotLarge",     8, 7, 7),  // 7 Hugbot 3000
    row(LIGHT,   500, 17, "bhavaniLarge",    6, 4, 5),  // 8 Bhavani
    row(HEAVY,     0, 10, "dirkLarge",       7, 3, 10), // 9 Dirk
    row(LIGHT,     0, 18, "mrsJohnsonLarge", 5, 3, 3),  // 10 Mrs Johnson
};
// clang-format on
