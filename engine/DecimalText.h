#pragma once

#include <string>

namespace engine {

// Numbers as decimal text, the same whichever C++ library the game is built with: the browser
// build's has no floating-point charconv, so there the C library's conversions stand in.
class DecimalText {
public:
    // The whole of [first, last) read as one number; false if it is not one.
    static bool parse(const char* first, const char* last, double& out);
    // The fewest digits that read back as the same float.
    static std::string shortest(float value);
    // The double nearest to those fewest digits: a JSON writer shows it as them (0.1f as 0.1,
    // not as the digits of the double nearest the float), and it reads back as the same float.
    static double asWritten(float value);
};

} // namespace engine
