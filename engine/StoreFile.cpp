/*
 * Converts the game's stored settings between JSON text and a map of bool, int and float values.
 * Parsing is one forward pass by a recursive reader that keeps two kinds of trouble apart: a
 * syntax error gives up the whole text, while a well-formed value of the wrong kind or range only
 * marks its own key as unusable. Writing goes through the JSON library instead, and a companion
 * function gives an upper bound on the length of the text written.
 */
#include "engine/StoreFile.h"

#include "engine/DecimalText.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Values nested deeper than this are refused rather than followed: nothing the game writes
// nests at all, and a file of ten thousand '[' must not exhaust the stack.
constexpr int deepestNesting = 64;

// One value read from the text: usable (a bool, int or float) or why not.
struct Item {
    // Stays false unless a value is accepted, so a number out of range only has to fill in
    // `reason`.
    bool usable = false;
    UserDefault::Value value;
    std::string reason;
};

// The reading methods share `pos` and return false only for a syntax error, leaving `pos` near the
// byte that caused it for broken() to report. True means the value was read to its end, even if it
// cannot be stored.
class Reader {
public:
    explicit Reader(std::string_view source) : text(source) {}

    StoreFile read() {
        StoreFile file;
        skipSpace();
        if (peek() == '{') {
            if (!object(file)) return broken();
        } else {
            Item top;
            const char* kind = nullptr;
            // The value is read to its end even though it will be refused, so that a truncated
            // array is reported as damage and a complete one as the wrong kind. Every successful
            // path through value() sets `kind`, so it is not null below.
            if (!value(top, 1, &kind)) return broken();
            skipSpace();
            if (pos != text.size()) return broken();
            file.problem = std::string("holds a JSON ") + kind + ", not an object";
            return file;
        }
        skipSpace();
        // Anything but white space after the closing brace spoils the file, including a second
        // object.
        if (pos != text.size()) return broken();
        return file;
    }

private:
    // Starts from a fresh StoreFile, so entries read before the damage are not handed out. The
    // position is counted from 1: empty text is reported near byte 1.
    StoreFile broken() const {
        StoreFile file;
        file.problem =
            "is not valid JSON (truncated or damaged near byte " + std::to_string(pos + 1) + ")";
        return file;
    }

    // The '\0' given at the end matches no character the callers look for, so truncated text fails
    // in their ordinary checks.
    char peek() const { return pos < text.size() ? text[pos] : '\0'; }
    bool atEnd() const { return pos >= text.size(); }

    void skipSpace() {
        while (!atEnd() &&
               (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n' || text[pos] == '\r'))
            ++pos;
    }

    bool literal(std::string_view word) {
        // substr shortens the piece at the end of the text, so a cut-off "tru" compares unequal
        // instead of reading past the end. `pos` moves only on a match.
        if (text.substr(pos, word.size()) != word) return false;
        pos += word.size();
        return true;
    }

    bool object(StoreFile& file) {
        ++pos;
        skipSpace();
        if (peek() == '}') {
            ++pos;
            return true;
        }
        for (;;) {
            skipSpace();
            std::string key;
            // A key is required after every comma, so a trailing one as in {"a":1,} is a syntax
            // error.
            if (!string(key)) return false;
            skipSpace();
            if (peek() != ':') return false;
            ++pos;
            skipSpace();
            Item item;
            // The file's own object is level 1, so its members start at level 2.
            if (!value(item, 2, nullptr)) return false;
            // A repeated key counts as its last value, as the game's own reader always did.
            if (item.usable) {
                // Each branch clears the key from the other map, so a key is in at most one of
                // them: {"a":1,"a":null} leaves "a" only in `unusable`.
                file.values[key] = item.value;
                file.unusable.erase(key);
            } else {
                file.values.erase(key);
                file.unusable[key] = item.reason;
            }
            skipSpace();
            if (peek() == ',') {
                ++pos;
                continue;
            }
            if (peek() != '}') return false;
            ++pos;
            return true;
        }
    }

    // Reads any JSON value; `kind` (when asked for) names what it was.
    bool value(Item& item, int depth, const char** kind) {
        // Checked on entry for scalars too: an array at level 64 may be empty, but any element in
        // it would be at level 65 and makes the whole text count as broken.
        if (depth > deepestNesting) return false;
        // Returns true because the syntax was good; only this one value is lost and reading goes
        // on after it.
        auto unusable = [&](const char* name, const char* article) {
            if (kind != nullptr) *kind = name;
            item.usable = false;
            item.reason = std::string(article) + " " + name + ", not a bool or number";
            return true;
        };
        switch (peek()) {
        case '{':
            // Nested objects are read only to be skipped; their keys are never used.
            if (!skipContainer(depth)) return false;
            return unusable("object", "an");
        case '[':
            if (!skipContainer(depth)) return false;
            return unusable("array", "an");
        case '"': {
            std::string ignored;
            if (!string(ignored)) return false;
            return unusable("string", "a");
        }
        case 't':
        case 'f': {
            bool flag = peek() == 't';
            if (!literal(flag ? "true" : "false")) return false;
            if (kind != nullptr) *kind = "boolean";
            item.usable = true;
            item.value = flag;
            return true;
        }
        case 'n':
            if (!literal("null")) return false;
            return unusable("null", "a");
        default:
            if (kind != nullptr) *kind = "number";
            return number(item);
        }
    }

    // Skips a whole array or object, checking its syntax and its depth.
    bool skipContainer(int depth) {
        char close = peek() == '{' ? '}' : ']';
        bool keyed = close == '}';
        ++pos;
        skipSpace();
        if (peek() == close) {
            ++pos;
            return true;
        }
        for (;;) {
            skipSpace();
            if (keyed) {
                std::string ignored;
                if (!string(ignored)) return false;
                skipSpace();
                if (peek() != ':') return false;
                ++pos;
                skipSpace();
            }
            Item ignored;
            // value() and skipContainer() call each other, and this increment is what bounds their
            // recursion.
            if (!value(ignored, depth + 1, nullptr)) return false;
            skipSpace();
            if (peek() == ',') {
                ++pos;
                continue;
            }
            if (peek() != close) return false;
            ++pos;
            return true;
        }
    }

    // Splits the code into six-bit groups behind a lead byte that tells the length: 0xE9 becomes
    // C3 A9, and 0x20AC becomes E2 82 AC.
    static void appendUtf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool hex4(std::uint32_t& code) {
        // `pos` never passes the end, so this unsigned subtraction cannot wrap.
        if (text.size() - pos < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = text[pos++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // One UTF-8 sequence starting at `pos`, copied to `out`; false if it is not well formed,
    // so every key the store keeps can be written back as valid JSON.
    bool utf8(std::string& out) {
        auto lead = static_cast<unsigned char>(text[pos]);
        // Length 0 marks a continuation byte (0x80 to 0xBF), which cannot start a sequence.
        int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || text.size() - pos < static_cast<std::size_t>(length))
            return false;
        // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        std::uint32_t code = lead & (0x3F >> (length - 1));
        for (int i = 1; i < length; ++i) {
            auto next = static_cast<unsigned char>(text[pos + i]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by length. C0 80 decodes to 0, below
        // 0x80, and is refused as an overlong form; surrogates are refused as well.
        const std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < lowest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        out.append(text.substr(pos, length));
        pos += length;
        return true;
    }

    // Appends the decoded text to `out`, so callers pass an empty string. On success `pos` is just
    // past the closing quote.
    bool string(std::string& out) {
        if (peek() != '"') return false;
        ++pos;
        while (!atEnd()) {
            char c = text[pos];
            if (c == '"') {
                ++pos;
                return true;
            }
            // Raw control characters, line breaks among them, must be escaped inside a JSON
            // string.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (static_cast<unsigned char>(c) >= 0x80) {
                if (!utf8(out)) return false;
                continue;
            }
            ++pos;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (atEnd()) return false;
            char escape = text[pos++];
            switch (escape) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(code)) return false;
                // A low surrogate is valid only as the second half of a pair.
                if (code >= 0xDC00 && code <= 0xDFFF) return false;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (!literal("\\u") || !hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    // Joins the pair into one code: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
                    // = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                return false;
            }
        }
        return false;
    }

    bool digits() {
        std::size_t start = pos;
        while (!atEnd() && text[pos] >= '0' && text[pos] <= '9')
            ++pos;
        return pos > start;
    }

    bool number(Item& item) {
        std::size_t start = pos;
        if (peek() == '-') ++pos;
        // Nothing may follow a leading zero as a further digit: "01" ends here after the 0, and
        // the caller then refuses the 1.
        if (peek() == '0') {
            ++pos;
        } else if (!digits()) {
            return false;
        }
        // The spelling decides the type: 100 is an int, while 100.0 and 1e2 are floats.
        bool whole = true;
        if (peek() == '.') {
            ++pos;
            if (!digits()) return false;
            whole = false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos;
            if (peek() == '+' || peek() == '-') ++pos;
            if (!digits()) return false;
            whole = false;
        }
        const char* first = text.data() + start;
        const char* last = text.data() + pos;
        if (whole) {
            long long n = 0;
            auto [end, error] = std::from_chars(first, last, n);
            // Covers both numbers too long for long long and those that fit it but not an int,
            // such as 2147483648. The syntax was good, so the result is still true and only this
            // key is lost.
            if (error != std::errc() || end != last || n < std::numeric_limits<int>::min() ||
                n > std::numeric_limits<int>::max()) {
                item.reason = "integer out of range";
                return true;
            }
            item.usable = true;
            item.value = static_cast<int>(n);
            return true;
        }
        double d = 0;
        // The range is checked as a double, before the cast: 1e39 does not fit a float, and
        // converting it would be undefined.
        if (!DecimalText::parse(first, last, d) || d > std::numeric_limits<float>::max() ||
            d < -std::numeric_limits<float>::max()) {
            item.reason = "float out of range";
            return true;
        }
        item.usable = true;
        item.value = static_cast<float>(d);
        return true;
    }

    // A view, not a copy: the caller's text must outlive the reader.
    std::string_view text;
    std::size_t pos = 0;
};

} // namespace

StoreFile StoreFile::parse(std::string_view text) {
    return Reader(text).read();
}

std::string StoreFile::text(const std::map<std::string, UserDefault::Value>& values) {
    // Made an object explicitly, since a default json value is null and an empty map would be
    // written as "null" instead of "{}".
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const bool* flag = std::get_if<bool>(&value))
            document[key] = *flag;
        else if (const int* number = std::get_if<int>(&value))
            document[key] = *number;
        else
            document[key] = DecimalText::asWritten(std::get<float>(value));
    }
    // With `replace`, a key holding invalid UTF-8 gets replacement characters, where the default
    // handler would throw. Other non-ASCII text is written as it is, not escaped.
    return document.dump(4, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// An upper bound, not the exact length: a single entry with a three-byte key counts 4 + (4 + 2 +
// 18 + 2 + 32 + 2) = 64 bytes.
std::size_t StoreFile::longestText(const std::map<std::string, UserDefault::Value>& values) {
    // Per entry: the indent, the quoted key with every byte escaped at worst as \u00XX, ": ", the
    // longest number, ",\n"; then the braces.
    std::size_t longest = 4;
    for (const auto& entry : values)
        longest += 4 + 2 + 6 * entry.first.size() + 2 + 32 + 2;
    return longest;
}

} // namespace engine
