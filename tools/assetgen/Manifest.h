/*
 * Turns a line-based text into plain structs and lists for the rest of the program to read.
 * Loading takes in a whole file and hands its text to the parser, which cuts comments, splits each
 * line into tokens and picks the entry type by the first token. A frame line joins the sheet line
 * most recently read, so the order of those two matters. Extra key=value pairs stay as text and
 * become numbers only when a getter is asked for them, so a badly written number shows up as the
 * caller's fallback rather than as a parse error.
 */
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Shared by the generator and the tests that check the pack against it, hence header-only.

// One animation of a sheet: frames base1 .. base<count>, each width x height pixels, and the
// painter's instructions (art kind plus key=value pairs).
struct FrameEntry {
    std::string baseName;
    int count = 1;
    // After parsing, width and height lie in 1..2048 and the count is at least 1.
    int width = 1;
    int height = 1;
    std::string art;
    // When a line gives the same key twice, the later value wins.
    std::map<std::string, std::string> keys;

    std::string get(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    // "x,y" pairs such as pivot=15,27.
    bool getPair(const std::string& key, int& x, int& y) const;
};

struct SheetEntry {
    std::string name;
    std::vector<FrameEntry> frames;
};

struct FontEntry {
    std::string file;
    std::string source;
    std::string licence;
};

// A speaker's voice: the synthesiser's voice name and how it is set and coloured (key=value).
struct VoiceEntry {
    std::string speaker;
    std::string voice;
    std::map<std::string, std::string> keys;

    double getNumber(const std::string& key, double fallback) const;
};

struct VideoEntry {
    std::string file;
    std::string title;
};

// The asset manifest: every sheet, frame, sound, music track, font and video of the game.
class Manifest {
public:
    // Reads the manifest text; on a malformed line, fills `error` with one line naming it.
    bool parse(const std::string& text, std::string& error);
    bool load(const std::string& path, std::string& error);

    // Parsing appends to the lists and never clears them, so a second parse into the same object
    // adds to the first.
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sounds;
    std::vector<std::string> music;
    std::vector<FontEntry> fonts;
    // The font the painter writes words on the art with (under the font folder, not shipped),
    // and its licence in assets/, which the art's words carry.
    std::string lettering;
    std::string letteringLicence;
    std::vector<VideoEntry> videos;
    // What each voice line says, by file; a line without a row says the words of its name.
    std::map<std::string, std::string> words;
    std::vector<VoiceEntry> voices;
};

namespace manifest_detail {

// Splits on blanks; a token may be key="several words".
inline std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::string current;
    // While this is set, blanks belong to the token. The quote marks themselves are dropped:
    // title="Big Cat" becomes the one token title=Big Cat.
    bool quoted = false;
    bool inToken = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            // Set here too, so that an empty pair of quotes still yields a token, an empty one.
            inToken = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inToken) tokens.push_back(current);
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    // The end of the line closes the last token, even when its quote was never closed.
    if (inToken) tokens.push_back(current);
    return tokens;
}

// Reads "32x16" as w = 32 and h = 16. On false the outputs may already have been changed, so the
// caller must not use them.
inline bool parseSize(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    try {
        w = std::stoi(text.substr(0, x));
        h = std::stoi(text.substr(x + 1));
    } catch (...) {
        return false;
    }
    return w > 0 && h > 0 && w <= 2048 && h <= 2048;
}

} // namespace manifest_detail

inline std::string FrameEntry::get(const std::string& key, const std::string& fallback) const {
    auto it = keys.find(key);
    return it == keys.end() ? fallback : it->second;
}

inline int FrameEntry::getInt(const std::string& key, int fallback) const {
    auto it = keys.find(key);
    if (it == keys.end()) return fallback;
    // std::stoi reads the leading number and ignores what follows, so "12px" gives 12; text
    // without a number, or one too large for int, throws and gives the fallback.
    try {
        return std::stoi(it->second);
    } catch (...) {
        return fallback;
    }
}

inline bool FrameEntry::getPair(const std::string& key, int& x, int& y) const {
    auto it = keys.find(key);
    if (it == keys.end()) return false;
    auto comma = it->second.find(',');
    if (comma == std::string::npos) return false;
    // For "15,27" the comma is at 2, giving x = 15 and y = 27. If only the second half fails to
    // convert, x has already been overwritten although the result is false.
    try {
        x = std::stoi(it->second.substr(0, comma));
        y = std::stoi(it->second.substr(comma + 1));
    } catch (...) {
        return false;
    }
    return true;
}

// Works as the integer getter does, with std::stod, so fractions such as "0.85" are kept.
inline double VoiceEntry::getNumber(const std::string& key, double fallback) const {
    auto it = keys.find(key);
    if (it == keys.end()) return fallback;
    try {
        return std::stod(it->second);
    } catch (...) {
        return fallback;
    }
}

// Stops at the first bad line; entries from the lines before it stay in the lists.
inline bool Manifest::parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Always returns false, so a branch can report and leave in one statement. It captures the
    // line number by reference and so names the line being read, counting from 1.
    auto fail = [&](const std::string& why) {
        error = "manifest line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        auto hash = line.find('#');
        // The cut comes before the quotes are looked at, so a # ends the line even within quoted
        // words.
        if (hash != std::string::npos) line.erase(hash);
        auto t = manifest_detail::tokenize(line);
        if (t.empty()) continue;
        const std::string& kind = t[0];
        if (kind == "sheet") {
            if (t.size() != 2) return fail("a sheet line names one sheet");
            sheets.push_back({t[1], {}});
        } else if (kind == "frame") {
            if (sheets.empty()) return fail("frame before any sheet");
            // Five tokens are the word frame itself, name, count, size and art; what comes after
            // them is optional pairs.
            if (t.size() < 5) return fail("a frame needs a base name, a count, a size and an art");
            FrameEntry f;
            f.baseName = t[1];
            try {
                f.count = std::stoi(t[2]);
            } catch (...) {
                return fail("frame count '" + t[2] + "' is not a number");
            }
            if (f.count < 1) return fail("frame count of " + f.baseName + " is below 1");
            if (!manifest_detail::parseSize(t[3], f.width, f.height))
                return fail("size '" + t[3] + "' is not WxH within 2048");
            f.art = t[4];
            for (size_t i = 5; i < t.size(); ++i) {
                auto eq = t[i].find('=');
                if (eq == std::string::npos) return fail("'" + t[i] + "' is not key=value");
                // Splits at the first equals sign, so the value may hold more of them: "a=b=c"
                // stores "b=c" under "a".
                f.keys[t[i].substr(0, eq)] = t[i].substr(eq + 1);
            }
            sheets.back().frames.push_back(f);
        } else if (kind == "sound" || kind == "music") {
            // Five characters are the suffix plus at least one for the name. The length test must
            // come before substr, because size() - 4 would wrap round on a shorter token.
            if (t.size() != 2 || t[1].size() < 5 || t[1].substr(t[1].size() - 4) != ".m4a")
                return fail("a " + kind + " line names one .m4a file");
            (kind == "sound" ? sounds : music).push_back(t[1]);
        } else if (kind == "say") {
            if (t.size() != 3 || t[1].size() < 5 || t[1].substr(t[1].size() - 4) != ".m4a" ||
                t[2].empty())
                return fail("a say line names one .m4a file and its words in quotes");
            // A second say line for the same file replaces the first.
            words[t[1]] = t[2];
        } else if (kind == "voice") {
            if (t.size() < 3) return fail("a voice line names a speaker and a voice");
            VoiceEntry v{t[1], t[2], {}};
            for (size_t i = 3; i < t.size(); ++i) {
                auto eq = t[i].find('=');
                if (eq == std::string::npos) return fail("'" + t[i] + "' is not key=value");
                v.keys[t[i].substr(0, eq)] = t[i].substr(eq + 1);
            }
            voices.push_back(v);
        } else if (kind == "font") {
            if (t.size() != 4) return fail("a font line gives the file, its source and licence");
            fonts.push_back({t[1], t[2], t[3]});
        } else if (kind == "lettering") {
            if (t.size() != 3) return fail("a lettering line names one font file and its licence");
            // Only one lettering font is held, so a later line replaces both values.
            lettering = t[1];
            letteringLicence = t[2];
        } else if (kind == "video") {
            if (t.size() != 3) return fail("a video line gives the file and a quoted title");
            videos.push_back({t[1], t[2]});
        } else {
            // An unknown first word is an error rather than skipped, so a misspelt kind cannot
            // silently drop an asset.
            return fail("unknown entry '" + kind + "'");
        }
    }
    return true;
}

inline bool Manifest::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), error);
}
