#pragma once

// The kinds of enemy the spawners create and the kill counters count.
struct EnemyType {
    enum Value : int {
        STANDARD_NORMAL = 0,
        STANDARD_STRONG = 1,
        STANDARD_FAST = 2,
        HOVER_NORMAL = 3,
        HOVER_STRONG = 4,
        HOVER_FAST = 5,
        HEADCAT_BRINDLE = 6,
        HEADCAT_FIZZLEBOP = 7,
        HEADCAT_ROLLOBASK = 8,
        HEADCAT_MOPSY9 = 9,
        HEADCAT_ZUB = 10,
        HEADCAT_FENNICK = 11,
        RESERVED_12 = 12,
        RESERVED_13 = 13,
        HEADCAT_NORMAL = 14,
        HEADCAT_STRONG = 15,
        HEADCAT_FAST = 16,
        MECH_PAWS = 17,
        MECH_PAWS_2 = 18,
        MECH_PAWS_3 = 19,
    };

    // "STANDARD_NORMAL" etc.; "UNKNOWN" for values outside the list.
    static const char* name(int type);
};
