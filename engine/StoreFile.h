#pragma once

#include "engine/UserDefault.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The text of the store's file read into values: one JSON object of key to value. A key whose
// value is not a bool or a number that fits its type is left out and listed with the reason, so
// one bad entry never costs the others; only text that is not such an object at all is refused.
// Reading never throws and never trusts a length, a depth or a number in the text.
struct StoreFile final {
    std::map<std::string, UserDefault::Value> values;
    // Key to why its value cannot be used ("a string, not a bool or number").
    std::map<std::string, std::string> unusable;
    // Empty when the text is an object; otherwise why not, phrased to follow the file's name
    // ("is not valid JSON ...").
    std::string problem;

    static StoreFile parse(std::string_view text);
    // The file's text for `values`: an object of key to value in key order, four spaces to a
    // level, floats with their fewest digits and a decimal point or an exponent.
    static std::string text(const std::map<std::string, UserDefault::Value>& values);
    // No shorter than text(values) is, whatever the values; worked out without writing it.
    static std::size_t longestText(const std::map<std::string, UserDefault::Value>& values);
};

} // namespace engine
