/*
 * Each typed read first looks the key up through present, then checks the stored type and the
 * range, and assigns the caller's variable only once they pass. Problems gather in two lists, one
 * for damaged entries and one for absent keys. report joins both into a single clause for the
 * store, so it belongs after the last read or note.
 */
#include "state/SaveReader.h"

#include "engine/OneLine.h"
#include "engine/UserDefault.h"

#include <cmath>
#include <sstream>

namespace {

// Doubles carry int and float limits alike. The stream's default six digits show 1234567 as
// 1.23457e+06.
std::string rangeText(double value, double low, double high) {
    std::ostringstream text;
    text << value << " is outside " << low << ".." << high;
    return text.str();
}

} // namespace

bool SaveReader::present(const std::string& key) {
    if (store.findValue(key) != nullptr) return true;
    // A key the store already lists as unusable is left out here, or the load line would name it
    // twice.
    if (store.getUnusableKeys().count(key) == 0) missing.push_back("\"" + key + "\"");
    return false;
}

void SaveReader::read(const std::string& key, bool& value) {
    if (!present(key)) return;
    const engine::UserDefault::Value& stored = *store.findValue(key);
    if (const bool* flag = std::get_if<bool>(&stored)) {
        value = *flag;
    } else if (const int* number = std::get_if<int>(&stored);
               number && (*number == 0 || *number == 1)) {
        value = *number == 1;
    } else {
        note(key, "not true or false");
    }
}

void SaveReader::read(const std::string& key, int& value, int low, int high) {
    if (!present(key)) return;
    const engine::UserDefault::Value& stored = *store.findValue(key);
    // A double holds every int and float exactly, so a whole float such as 1e20 meets the range
    // check before the cast, which would be undefined for it.
    double number = 0;
    if (const int* whole = std::get_if<int>(&stored)) {
        number = *whole;
    } else if (const float* real = std::get_if<float>(&stored);
               real && std::trunc(*real) == *real) {
        number = *real;
    } else {
        note(key, "not a whole number");
        return;
    }
    if (number < low || number > high) {
        note(key, rangeText(number, low, high));
        return;
    }
    value = static_cast<int>(number);
}

void SaveReader::read(const std::string& key, float& value, float low, float high) {
    if (!present(key)) return;
    const engine::UserDefault::Value& stored = *store.findValue(key);
    float number = 0;
    if (const float* real = std::get_if<float>(&stored)) {
        number = *real;
    } else if (const int* whole = std::get_if<int>(&stored)) {
        number = static_cast<float>(*whole);
    } else {
        note(key, "not a number");
        return;
    }
    // Negated so that NaN, which fails both comparisons, is refused as well.
    if (!(number >= low && number <= high)) {
        note(key, rangeText(number, low, high));
        return;
    }
    value = number;
}

void SaveReader::note(const std::string& key, const std::string& problem) {
    notes.push_back("\"" + key + "\" (" + problem + ")");
}

void SaveReader::report() const {
    // Damaged values first; missing keys (an older save) matter less.
    std::string clause;
    if (!notes.empty() || !missing.empty()) clause = "kept the fresh game's value for ";
    if (!notes.empty()) clause += engine::nameAll(notes, "keys");
    if (!notes.empty() && !missing.empty()) clause += "; for ";
    if (!missing.empty()) {
        clause += engine::nameAll(missing, "keys") +
                  (missing.size() == 1 ? ", which is" : ", which are") + " missing";
    }
    // Passed on even when empty, since the store may have findings of its own.
    store.reportLoad(clause);
}
