// Every asset name the game's code quotes is in the manifest, so no screen reaches for art,
// sound, a font or a video that the pack does not have.
//
// What counts as an asset name in src/ (string literals outside comments):
//  - a literal ending in .m4a, .mp4, .ttf, .plist or .png (not a bare extension or a piece
//    starting with '.' or '_');
//  - a literal starting with a sheet or sound family prefix: sprite_, menu_, level_, sfx_, gun_,
//    dialogue_, announcer_, music_, font_, cutscene_;
//  - a frame name right after its sheet in a call or initialiser: after a sheet literal
//    ("sprite_tom", "tomWalk"), after a name the file binds to a sheet literal
//    (sheet = "level_zone1_wave2" ... {sheet, "redTerraceB", 1, ...}) or after any name with
//    "sheet" in it; such a frame must be in that sheet (in some sheet when the sheet is not
//    known), with at least the frame count that follows it;
//  - a lowerCamel literal of three or more characters on a line that sets or looks up a sprite
//    (setSprite, loadSprite, setButtonSprite, getSpriteFrameByName, SpriteData).
// Such a name passes when the manifest has it as a sheet, a frame base name, a frame (base plus
// a number up to the count), or a file with or without its extension. Names built at run time
// pass by their leading piece: a piece that some manifest name continues with a digit
// ("dialogue_boss1_hurt" + n + ".m4a", "ally" + id + "Button"), or a piece ending in '_' that
// starts some manifest name (the voice line patterns "dialogue_enemy_head_" + speaker + ...).

#include "support/SourceManifest.h"
#include "tools/assetgen/Manifest.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

struct Literal {
    std::string text;
    std::string line;  // the code of its line, comments removed
    size_t offset = 0; // where the literal's opening quote is in the code
    size_t end = 0;    // just after its closing quote
};

// String literals of C++ source with their lines; comments are dropped.
std::vector<Literal> literalsOf(const std::string& source, std::string& code) {
    code.clear();
    std::vector<size_t> starts, ends;
    std::vector<std::string> texts;
    for (size_t i = 0; i < source.size(); ++i) {
        char c = source[i];
        if (c == '/' && i + 1 < source.size() && source[i + 1] == '/') {
            while (i < source.size() && source[i] != '\n')
                ++i;
            if (i < source.size()) code += '\n';
        } else if (c == '/' && i + 1 < source.size() && source[i + 1] == '*') {
            size_t end = source.find("*/", i + 2);
            for (size_t k = i; k < std::min(end, source.size()); ++k)
                if (source[k] == '\n') code += '\n';
            i = end == std::string::npos ? source.size() : end + 1;
        } else if (c == '\'') {
            code += c;
            for (++i; i < source.size() && source[i] != '\''; ++i) {
                if (source[i] == '\\') code += source[i++];
                code += source[i];
            }
            if (i < source.size()) code += '\'';
        } else if (c == '"') {
            starts.push_back(code.size());
            std::string text;
            code += c;
            for (++i; i < source.size() && source[i] != '"'; ++i) {
                if (source[i] == '\\' && i + 1 < source.size()) {
                    code += source[i];
                    text += source[++i];
                } else {
                    text += source[i];
                }
                code += source[i];
            }
            code += '"';
            ends.push_back(code.size());
            texts.push_back(text);
        } else {
            code += c;
        }
    }
    std::vector<Literal> out;
    for (size_t k = 0; k < texts.size(); ++k) {
        size_t begin = code.rfind('\n', starts[k]);
        begin = begin == std::string::npos ? 0 : begin + 1;
        size_t end = code.find('\n', starts[k]);
        out.push_back({texts[k], code.substr(begin, end - begin), starts[k], ends[k]});
    }
    return out;
}

class AssetNames {
public:
    explicit AssetNames(const Manifest& m) {
        for (const SheetEntry& s : m.sheets) {
            add(s.name);
            add(s.name + ".plist");
            add(s.name + ".png");
            for (const FrameEntry& f : s.frames) {
                int& count = frames[s.name][f.baseName];
                count = std::max(count, f.count);
                add(f.baseName);
                for (int n = 1; n <= f.count; ++n)
                    add(f.baseName + std::to_string(n));
            }
        }
        auto addFile = [&](const std::string& file) {
            add(file);
            add(file.substr(0, file.rfind('.')));
        };
        for (const auto& f : m.sounds)
            addFile(f);
        for (const auto& f : m.music)
            addFile(f);
        for (const auto& f : m.fonts)
            addFile(f.file);
        for (const auto& v : m.videos)
            addFile(v.file);
    }

    // The asset names among `source`'s literals that the manifest does not know. A frame named
    // with its sheet is reported as sheet/base, one asked for with more frames than the pack has
    // as base xN.
    std::vector<std::string> unknownIn(const std::string& source) const {
        static const std::regex extension(R"(\.(m4a|mp4|ttf|plist|png)$)");
        static const std::regex family(
            R"(^(sprite|menu|level|sfx|gun|dialogue|announcer|music|font|cutscene)_)");
        static const std::regex sheetLike(R"(^(sprite|menu|level)_\w+$)");
        static const std::regex camel(R"(^[a-z][A-Za-z0-9]{2,}$)");
        static const std::regex spriteCall(
            R"(setSprite|loadSprite|setButtonSprite|getSpriteFrameByName|SpriteData)");
        static const std::regex assigned(R"((\w+)\s*=\s*$)");
        static const std::regex sheetBefore(R"((\w+)\s*,\s*$)");
        static const std::regex comma(R"(\s*,\s*)");
        static const std::regex countAfter(R"(^\s*,\s*(\d+))");
        std::string code;
        std::vector<Literal> literals = literalsOf(source, code);
        // Names the file gives its sheets: constexpr const char* sheet = "sprite_tom";
        std::map<std::string, std::string> bound;
        for (const Literal& l : literals) {
            std::smatch m;
            size_t from = l.offset > 60 ? l.offset - 60 : 0;
            std::string before = code.substr(from, l.offset - from);
            if (std::regex_match(l.text, sheetLike) && std::regex_search(before, m, assigned))
                bound[m[1]] = l.text;
        }
        std::vector<std::string> unknown;
        for (size_t k = 0; k < literals.size(); ++k) {
            const Literal& l = literals[k];
            const std::string& t = l.text;
            if (t.empty() || t[0] == '.' || t[0] == '_') continue;
            // Is it the frame name right after its sheet?
            bool framed = false;
            std::string sheet;
            // What stands between it and the literal before, at most a line's worth.
            size_t from = k > 0 ? literals[k - 1].end : 0;
            from = std::max(from, l.offset > 100 ? l.offset - 100 : size_t(0));
            std::string before = code.substr(from, l.offset - from);
            std::smatch m;
            // A list of sheet names is not a sheet followed by its frames.
            if (k > 0 && std::regex_match(literals[k - 1].text, sheetLike) &&
                !std::regex_match(t, sheetLike) && std::regex_match(before, comma)) {
                framed = true;
                sheet = literals[k - 1].text;
            } else if (std::regex_search(before, m, sheetBefore)) {
                std::string name = m[1];
                if (bound.count(name)) {
                    framed = true;
                    sheet = bound.at(name);
                } else if (name.find("sheet") != std::string::npos ||
                           name.find("Sheet") != std::string::npos) {
                    framed = true;
                }
            }
            if (framed) {
                int wanted = 0;
                std::string after = code.substr(l.end, 16);
                if (std::regex_search(after, m, countAfter)) wanted = std::stoi(m[1]);
                std::string problem = frameProblem(sheet, t, wanted);
                if (!problem.empty()) unknown.push_back(problem);
                continue;
            }
            bool asset = std::regex_search(t, extension) || std::regex_search(t, family) ||
                         (std::regex_match(t, camel) && std::regex_search(l.line, spriteCall));
            if (asset && !knows(t)) unknown.push_back(t);
        }
        return unknown;
    }

private:
    void add(const std::string& n) { names.insert(n); }

    bool knows(const std::string& name) const {
        if (names.count(name)) return true;
        auto it = names.lower_bound(name);
        for (; it != names.end() && it->compare(0, name.size(), name) == 0; ++it) {
            char next = it->size() > name.size() ? (*it)[name.size()] : 0;
            if (std::isdigit(static_cast<unsigned char>(next)) || name.back() == '_') return true;
        }
        return false;
    }

    // "" when `base` (or a run-time name starting with it) is a frame of `sheet` (of any sheet
    // when the sheet is not known) with at least `wanted` frames.
    std::string frameProblem(const std::string& sheet, const std::string& base, int wanted) const {
        auto fits = [&](const std::map<std::string, int>& bases) -> int {
            auto exact = bases.find(base);
            if (exact != bases.end()) return exact->second >= wanted ? 1 : -exact->second;
            for (const auto& [name, count] : bases)
                if (name.compare(0, base.size(), base) == 0 && name.size() > base.size() &&
                    std::isdigit(static_cast<unsigned char>(name[base.size()])))
                    return 1;
            return 0;
        };
        int have = 0;
        if (frames.count(sheet)) {
            have = fits(frames.at(sheet));
            if (have == 0) return sheet + "/" + base;
        } else {
            for (const auto& [name, bases] : frames) {
                int f = fits(bases);
                if (f == 1 || (f < 0 && have == 0)) have = f;
                if (have == 1) break;
            }
            if (have == 0) return knows(base) ? "" : base;
        }
        if (have < 0) return base + " x" + std::to_string(wanted);
        return "";
    }

    std::set<std::string> names;
    std::map<std::string, std::map<std::string, int>> frames;
};

const Manifest& manifest() {
    return sourceManifest();
}

} // namespace

TEST(SourceAssetNamesTest, ScannerFlagsNamesTheManifestLacksAndAcceptsBuiltNames) {
    AssetNames names(manifest());
    struct Case {
        const char* code;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {R"(SpriteData{"sprite_tom", "tomWalk", 8};)", {}},
        {R"(SpriteData{"sprite_tom", "tomWalkk", 8};)", {"sprite_tom/tomWalkk"}},
        {R"(constexpr std::array sheets{"sprite_tom", "sprite_enemies", "sprite_enemys"};)",
         {"sprite_enemys"}},
        {R"(sprite->setSprite(sheet, "tomEmptyRightDamage4", 1);)", {"tomEmptyRightDamage4"}},
        {R"(Audio::playDialogue("dialogue_boss1_hurt" + std::to_string(n) + ".m4a");)", {}},
        {R"(Audio::playDialogue("dialogue_boss9_hurt" + std::to_string(n) + ".m4a");)",
         {"dialogue_boss9_hurt"}},
        {R"(std::string f = "dialogue_enemy_head_" + speaker + "_" + group;)", {}},
        {R"(play("sfx_cat_die3.m4a"); play("sfx_cat_dye.m4a");)", {"sfx_cat_dye.m4a"}},
        {R"(b->setButtonSprite("sprite_ingame", "weaponSwap" + id + (a ? "a" : "b") + "Button");)",
         {}},
        {"// \"sprite_nonsense\" is only mentioned here\n/* \"music_none.m4a\" */ int x = 0;", {}},
        {R"(Audio::playBackground("music_level9_wave1.m4a");)", {"music_level9_wave1.m4a"}},
        {R"(label->setString("Earned:"); font = "font_taileb.ttf";)", {}},
        {R"(CutsceneManager::playCutscene("cutscene_11", "mp4", this);)", {"cutscene_11"}},
        {"constexpr const char* sheet = \"level_zone1_wave2\";\n"
         "const BackgroundSectionData D::a = {sheet, \"redTerraceB\", 1, 18, 105, 13};\n"
         "const BackgroundSectionData D::b = {sheet, \"detachedHouseA\", 1, 38, 211, 11};",
         {"level_zone1_wave2/detachedHouseA"}},
        {R"(SpriteData{"sprite_enemies", "standardNormalWalk", 12};)", {"standardNormalWalk x12"}},
        {R"(SpriteData{EnemySpriteData::sheet, "hoverNormalFly", 2};)", {"hoverNormalFly"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names.unknownIn(c.code), c.unknown) << c.code;
}

TEST(SourceAssetNamesTest, EveryAssetNameInTheGameCodeIsInTheManifest) {
    AssetNames names(manifest());
    std::string report;
    size_t files = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(std::string(PURRZAP_SOURCE_DIR) + "/src")) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string source((std::istreambuf_iterator<char>(in)), {});
        for (const std::string& name : names.unknownIn(source))
            report += "  " + fs::relative(entry.path(), PURRZAP_SOURCE_DIR).string() + ": \"" +
                      name + "\"\n";
    }
    EXPECT_GT(files, 0u);
    EXPECT_TRUE(report.empty()) << "asset names missing from assets/manifest:\n" << report;
}
