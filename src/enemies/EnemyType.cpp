/*
 * Turns an enemy kind into the text LevelEnemy reports with a kill.
 */
#include "enemies/EnemyType.h"

#include <array>

const char* EnemyType::name(int type) {
    // Indexed by the enum value, so the order must match EnemyType::Value; an entry short of 20
    // would leave a null pointer.
    static constexpr std::array<const char*, 20> names = {
        "STANDARD_NORMAL",   "STANDARD_STRONG", "STANDARD_FAST",   "HOVER_NORMAL",
        "HOVER_STRONG",      "HOVER_FAST",      "HEADCAT_BRINDLE", "HEADCAT_FIZZLEBOP",
        "HEADCAT_ROLLOBASK", "HEADCAT_MOPSY9",  "HEADCAT_ZUB",     "HEADCAT_FENNICK",
        "RESERVED_12",       "RESERVED_13",     "HEADCAT_NORMAL",  "HEADCAT_STRONG",
        "HEADCAT_FAST",      "MECH_PAWS",       "MECH_PAWS_2",     "MECH_PAWS_3"};
    if (type >= 0 && type < static_cast<int>(names.size())) return names[type];
    return "UNKNOWN";
}
