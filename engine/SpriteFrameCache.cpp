#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

SpriteFrameCache* instance = nullptr;

// A packer's sheet of thousands of frames is a few hundred kilobytes.
constexpr std::size_t largestSheet = std::size_t{16} * 1024 * 1024;

// "menu" and "menu.plist" both give "menu.plist"; the sets of sheets depend on this one spelling.
std::string sheetFileName(const std::string& name) {
    const std::string ext = ".plist";
    if (name.size() >= ext.size() && name.compare(name.size() - ext.size(), ext.size(), ext) == 0)
        return name;
    return name + ext;
}

// At most this many numbers are read from one value: a rectangle's four.
constexpr std::size_t mostNumbers = 4;

// The numbers of one value, in order: more than `mostNumbers` stands for any list too long.
struct Numbers {
    std::array<float, mostNumbers> values{};
    std::size_t count = 0;
};

// Reads "{a,b,...}" (nested braces allowed) as a flat list of numbers; nullopt on any junk.
// A frame of a sheet has four of these, so the numbers go into place without an allocation.
std::optional<Numbers> parseNumbers(const char* p) {
    Numbers out;
    int depth = 0;
    bool expectNumber = false;
    while (*p != '\0') {
        char ch = *p;
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            ++p;
        } else if (ch == '{') {
            ++depth;
            expectNumber = true;
            ++p;
        } else if (ch == '}') {
            if (--depth < 0) return std::nullopt;
            expectNumber = false;
            ++p;
        } else if (ch == ',') {
            if (depth == 0) return std::nullopt;
            expectNumber = true;
            ++p;
        } else {
            if (!expectNumber || depth == 0) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            float v = std::strtof(p, &end);
            if (end == p || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
            if (out.count < mostNumbers) out.values[out.count] = v;
            if (out.count <= mostNumbers) ++out.count;
            p = end;
            expectNumber = false;
        }
    }
    if (depth != 0) return std::nullopt;
    return out;
}

std::optional<Rect> parseRect(const char* text) {
    auto n = parseNumbers(text);
    if (!n || n->count != 4 || n->values[2] < 0 || n->values[3] < 0) return std::nullopt;
    return Rect(n->values[0], n->values[1], n->values[2], n->values[3]);
}

std::optional<Vec2> parsePoint(const char* text) {
    auto n = parseNumbers(text);
    if (!n || n->count != 2) return std::nullopt;
    return Vec2(n->values[0], n->values[1]);
}

std::optional<Size> parseSize(const char* text) {
    auto p = parsePoint(text);
    if (!p || p->x < 0 || p->y < 0) return std::nullopt;
    return Size(p->x, p->y);
}

bool same(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// The value node that follows <key>name</key> in a plist <dict>.
pugi::xml_node dictValue(pugi::xml_node dict, const char* key) {
    for (pugi::xml_node k = dict.child("key"); k; k = k.next_sibling("key"))
        if (same(k.child_value(), key)) return k.next_sibling();
    return {};
}

// The same field goes by two names in sheets; `key` wins when both are present.
pugi::xml_node dictValueOf(pugi::xml_node dict, const char* key, const char* altKey) {
    pugi::xml_node v = dictValue(dict, key);
    return v ? v : dictValue(dict, altKey);
}

using ParsedFrame = SpriteFrameCache::ParsedFrame;
using ParsedSheet = SpriteFrameCache::ParsedSheet;

// Fills `sheet` or returns what is wrong with the text.
std::string parseSheet(const std::string& xml, ParsedSheet& sheet) {
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_string(xml.c_str());
    if (!result) return std::string("bad XML: ") + result.description();
    pugi::xml_node root = doc.child("plist").child("dict");
    if (!root) return "not a property list (no <plist><dict>)";

    pugi::xml_node metadata = dictValue(root, "metadata");
    if (!metadata || !same(metadata.name(), "dict")) return "missing metadata";
    pugi::xml_node format = dictValue(metadata, "format");
    if (!format) return "missing metadata/format";
    std::string formatText = format.child_value();
    if (formatText != "2" && formatText != "3")
        return "unsupported format \"" + formatText + "\" (2 or 3 expected)";
    pugi::xml_node texture = dictValueOf(metadata, "textureFileName", "realTextureFileName");
    if (texture) sheet.textureFile = texture.child_value();

    pugi::xml_node frames = dictValue(root, "frames");
    if (!frames || !same(frames.name(), "dict")) return "missing frames";
    for (pugi::xml_node k = frames.child("key"); k; k = k.next_sibling("key")) {
        ParsedFrame f;
        f.name = k.child_value();
        pugi::xml_node d = k.next_sibling();
        // Named only when something is wrong: a sheet holds hundreds of frames.
        auto where = [&f] { return "frame \"" + f.name + "\": "; };
        if (!d || !same(d.name(), "dict")) return where() + "not a dictionary";

        pugi::xml_node rect = dictValueOf(d, "frame", "textureRect");
        if (!rect) return where() + "missing frame rectangle";
        auto r = parseRect(rect.child_value());
        if (!r) return where() + "bad rectangle \"" + rect.child_value() + "\"";
        f.rect = *r;

        pugi::xml_node offset = dictValueOf(d, "offset", "spriteOffset");
        if (!offset) return where() + "missing offset";
        auto o = parsePoint(offset.child_value());
        if (!o) return where() + "bad offset \"" + offset.child_value() + "\"";
        f.offset = *o;

        pugi::xml_node rotated = dictValueOf(d, "rotated", "textureRotated");
        if (rotated) {
            const char* tag = rotated.name();
            if (!same(tag, "true") && !same(tag, "false")) return where() + "bad rotated flag";
            f.rotated = same(tag, "true");
        }

        pugi::xml_node source = dictValueOf(d, "sourceSize", "spriteSourceSize");
        if (!source) return where() + "missing source size";
        auto s = parseSize(source.child_value());
        if (!s) return where() + "bad source size \"" + source.child_value() + "\"";
        f.originalSize = *s;
        sheet.frames.push_back(std::move(f));
    }
    return {};
}

void reportBadSheet(const std::string& sheet, const std::string& problem) {
    sayLine("sheet \"" + sheet + "\": " + problem);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Made on first use. After destroyInstance the next call makes a new, empty cache, but
    // frameChanges is static and keeps its count.
    if (instance == nullptr) instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() {
    removeSpriteFrames();
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return loadedSheets.count(sheetFileName(plist)) != 0;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    // Most calls come from sprites of sheets loaded long ago: the name as asked for answers them
    // without building a file name.
    if (loadedNames.find(plist) != loadedNames.end()) return true;
    std::string file = sheetFileName(plist);
    if (loadedSheets.count(file) != 0) {
        loadedNames.insert(plist);
        return true;
    }
    if (failedSheets.count(file) != 0) return false;
    std::string problem;
    const ParsedSheet* sheet = parsedSheet(file, problem);
    if (sheet == nullptr) {
        failedSheets.insert(file);
        if (problem.empty())
            FileUtils::getInstance()->reportMissing("sheet", file);
        else
            reportBadSheet(file, problem);
        return false;
    }
    if (!addParsed(*sheet, file)) {
        failedSheets.insert(file);
        return false;
    }
    loadedSheets.insert(file);
    loadedNames.insert(plist);
    return true;
}

const SpriteFrameCache::ParsedSheet* SpriteFrameCache::parsedSheet(const std::string& file,
                                                                   std::string& problem) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) return nullptr;
    auto known = parsedSheets.find(path);
    if (known != parsedSheets.end()) return &known->second;
    std::string text;
    if (!FileUtils::readFile(path, largestSheet, text, problem)) return nullptr;
    ParsedSheet sheet;
    problem = parseSheet(text, sheet);
    if (!problem.empty()) return nullptr;
    return &parsedSheets.emplace(path, std::move(sheet)).first->second;
}

bool SpriteFrameCache::hasReadSheet(const std::string& plist) const {
    std::string path = FileUtils::getInstance()->fullPathForFilename(sheetFileName(plist));
    return !path.empty() && parsedSheets.count(path) != 0;
}

Texture* SpriteFrameCache::textureOfSheet(const std::string& plist) {
    std::string file = sheetFileName(plist);
    std::string problem;
    const ParsedSheet* sheet = parsedSheet(file, problem);
    if (sheet == nullptr) return nullptr;
    std::string texturePath;
    if (!textureAsset(*sheet, file, texturePath, problem)) return nullptr;
    return Texture::forPath(texturePath, textureFileOf(*sheet, file));
}

bool SpriteFrameCache::preloadSpriteFramesWithFile(const std::string& plist) {
    if (!addSpriteFramesWithFile(plist)) return false;
    std::string file = sheetFileName(plist);
    Texture* read = nullptr;
    for (const auto& [frameName, sheet] : frameSheets) {
        if (sheet != file) continue;
        // at() finds the frame because the names in frameSheets are also in `frames`: both are
        // filled in addSheet and pruned or cleared together.
        Texture* texture = frames.at(frameName)->getTexture();
        // Frames of one sheet share its texture, so remembering the last one prepared avoids
        // asking for it again with each frame.
        if (texture == read || texture == nullptr) continue;
        texture->prepareForDrawing();
        read = texture;
    }
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& xml,
                                               const std::string& sheetName) {
    std::string file = sheetFileName(sheetName);
    ParsedSheet sheet;
    std::string problem = parseSheet(xml, sheet);
    if (!problem.empty()) {
        reportBadSheet(file, problem);
        return false;
    }
    return addParsed(sheet, file);
}

std::string SpriteFrameCache::textureFileOf(const ParsedSheet& sheet, const std::string& file) {
    if (!sheet.textureFile.empty()) return sheet.textureFile;
    return file.substr(0, file.size() - std::string(".plist").size()) + ".png";
}

bool SpriteFrameCache::textureAsset(const ParsedSheet& sheet, const std::string& file,
                                    std::string& texturePath, std::string& problem) {
    std::string textureFile = textureFileOf(sheet, file);
    // The texture is an asset like any other, named from the sheet's folder: a folder given on
    // the command line replaces it as it replaces the sheet. A sheet from anywhere must not reach
    // past the asset folders with its texture name.
    std::filesystem::path textureName(textureFile);
    if (textureName.is_absolute() ||
        std::find(textureName.begin(), textureName.end(), "..") != textureName.end()) {
        problem = "texture \"" + textureFile + "\" is outside the asset folders";
        return false;
    }
    std::string asset =
        (std::filesystem::path(file).parent_path() / textureName).lexically_normal().string();
    texturePath = FileUtils::getInstance()->fullPathForFilename(asset);
    if (texturePath.empty()) {
        problem = "texture \"" + textureFile + "\" not found";
        return false;
    }
    return true;
}

bool SpriteFrameCache::addParsed(const ParsedSheet& sheet, const std::string& file) {
    std::string texturePath;
    std::string problem;
    if (!textureAsset(sheet, file, texturePath, problem)) {
        reportBadSheet(file, problem);
        return false;
    }
    // A texture still held (by frames in use, or kept ready) serves again without reading its
    // file a second time.
    Texture* texture = Texture::forPath(texturePath, textureFileOf(sheet, file));
    for (const ParsedFrame& f : sheet.frames) {
        // The cache holds the only reference, so an unused frame can go at once.
        auto* frame = new SpriteFrame();
        frame->init(texture, f.rect, f.rotated, f.offset, f.originalSize);
        auto [it, inserted] = frames.emplace(f.name, frame);
        if (!inserted) {
            it->second->release();
            it->second = frame;
            ++frameChanges;
        }
        frameSheets[f.name] = file;
    }
    return true;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    auto it = frames.find(name);
    // The pointer is lent without a new reference, so a caller that keeps it must retain it to
    // outlast a removal.
    if (it != frames.end()) return it->second;
    FileUtils::getInstance()->reportMissing("frame", name);
    return nullptr;
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames.begin(); it != frames.end();) {
        // The cache's own reference is the only one left.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = frames.erase(it);
            ++frameChanges;
        } else {
            ++it;
        }
    }
    // A sheet that lost any of its frames is loaded again when next asked for, so the frames it
    // lost come back (the ones still in use are replaced by equal new ones).
    std::set<std::string> partlyGone;
    for (auto it = frameSheets.begin(); it != frameSheets.end();) {
        if (frames.count(it->first) == 0) {
            partlyGone.insert(it->second);
            it = frameSheets.erase(it);
            continue;
        }
        ++it;
    }
    for (const std::string& sheet : partlyGone)
        loadedSheets.erase(sheet);
    loadedNames.clear();
}

void SpriteFrameCache::removeSpriteFrames() {
    if (!frames.empty()) ++frameChanges;
    for (auto& [name, frame] : frames) {
        (void)name;
        frame->release();
    }
    frames.clear();
    frameSheets.clear();
    loadedSheets.clear();
    loadedNames.clear();
    parsedSheets.clear();
}

} // namespace engine
