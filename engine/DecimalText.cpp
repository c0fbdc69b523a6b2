/*
 * Converts between floating-point numbers and decimal text, through charconv where the library has
 * it and through the C conversions otherwise. asWritten chains the other two: shortest picks the
 * digits, and parse reads them as a double.
 */
#include "engine/DecimalText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

#if defined(__cpp_lib_to_chars)

bool DecimalText::parse(const char* first, const char* last, double& out) {
    // Stopping early is a failure too: "1.5x" reads as 1.5 but leaves the x, so it is refused.
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last;
}

std::string DecimalText::shortest(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

#else

bool DecimalText::parse(const char* first, const char* last, double& out) {
    // strtod takes more than a plain number (spaces, hex, "inf"); only a span it reads whole and
    // that starts like a number is one.
    std::string text(first, last);
    if (text.empty() || !(text[0] == '-' || (text[0] >= '0' && text[0] <= '9'))) return false;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return false;
    out = value;
    return true;
}

std::string DecimalText::shortest(float value) {
    char buffer[64];
    // For 0.1f one digit already reads back equal. Nine digits are enough for every finite float,
    // so the last resort needs no test.
    for (int digits = 1; digits < 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    return buffer;
}

#endif

double DecimalText::asWritten(float value) {
    std::string text = shortest(value);
    // Starting from the value itself covers text that parse refuses, such as "inf" in the strtod
    // branch.
    double result = value;
    parse(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace engine
