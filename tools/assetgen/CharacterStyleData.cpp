/*
 * Holds the fixed table of looks, keyed by character name, and answers lookups from it with a
 * fallback for unknown names. Colours are stored as names, which the painters resolve through
 * Palette when they draw.
 */
#include "CharacterStyle.h"

#include <map>

namespace {

// Rows without a seventh value leave centreX at 0, which centres the body. The "none" row must
// stay, since forName falls back on it and at() throws if it is missing.
const std::map<std::string, CharacterStyle> styles = {
    {"tom", {"blue", "darkblue", "skin", "brown", "T", 0, 12}},
    {"renegade", {"green", "darkgrey", "skin", "black", "N", 0, 9}},
    {"sniper", {"teal", "darkgreen", "skin", "darkgrey", "E", 0, 11}},
    {"grusha", {"red", "darkgrey", "skin", "gold", "G", 1, 14}},
    {"boomBear", {"brown", "darkbrown", "brown", "darkbrown", "B", 3, 18}},
    {"lumberjack", {"darkred", "darkblue", "skin", "darkorange", "L", 4, 20}},
    {"jen", {"purple", "darkgrey", "skin", "black", "J", 1, 12}},
    {"hugbot", {"steel", "grey", "steel", "darkgrey", "H", 2, 10}},
    {"psychic", {"pink", "purple", "skin", "black", "P", 1, 14}},
    {"soldier", {"khaki", "darkgreen", "skin", "khaki", "D", 5, 24}},
    {"mrsJohnson", {"lavender", "plum", "skin", "lightgrey", "M", 1, 14}},
    // Head cat victims.
    {"brindle", {"cream", "brown", "skin", "brown", "b", 0}},
    {"fizzlebop", {"yellow", "darkblue", "skin", "orange", "F", 0}},
    {"rollobask", {"teal", "brown", "skin", "black", "R", 1}},
    {"mopsy9", {"pink", "darkgrey", "skin", "gold", "9", 1}},
    {"zub", {"green", "darkbrown", "skin", "darkgrey", "Z", 0}},
    {"fennick", {"darkorange", "darkblue", "skin", "brown", "K", 0}},
    {"none", {"grey", "darkgrey", "grey", "darkgrey", "?", 0}},
};

} // namespace

// The reference points into the constant table, so it stays valid until the program shuts down.
const CharacterStyle& CharacterStyle::forName(const std::string& who) {
    auto it = styles.find(who);
    return it == styles.end() ? styles.at("none") : it->second;
}
