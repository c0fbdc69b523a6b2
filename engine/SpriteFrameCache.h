#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SpriteFrame;
class Texture;

// Frames by name, loaded from sheets: XML property lists (the packers' "format 2" and "format 3"
// dictionaries: frame/textureRect, offset/spriteOffset, rotated/textureRotated,
// sourceSize/spriteSourceSize, metadata/textureFileName).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Loads "<name>.plist" from the asset path (a name with ".plist" works too). Loading a sheet
    // again does nothing. A missing or malformed sheet is reported once and adds no frames;
    // returns whether the sheet is loaded.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Loads the sheet, reads its texture's pixels now and has the renderer upload them as the next
    // frame begins, so that its first use in play does none of it (a scene's set-up calls it for
    // what the scene will show).
    bool preloadSpriteFramesWithFile(const std::string& plist);
    // Parses sheet text; when it names no texture file, "<sheetName>.png" is used. The texture is
    // looked up in the asset path (the first folder that has it wins, as for every asset), and
    // a texture name that leaves the asset folders ("/...", "../...") refuses the sheet.
    bool addSpriteFramesWithData(const std::string& xml, const std::string& sheetName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The texture a sheet draws from, without loading its frames or reporting anything: the one
    // in use when there is one, else a new (autoreleased) one whose pixels are not read yet.
    // nullptr when the sheet or its texture cannot be found or read.
    Texture* textureOfSheet(const std::string& plist);
    // Whether the sheet's file has been read already in this run (then textureOfSheet reads none).
    bool hasReadSheet(const std::string& plist) const;

    // nullptr (and reported missing) when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name);
    bool hasSpriteFrame(const std::string& name) const { return frames.count(name) != 0; }
    // Drops frames nothing else holds.
    void removeUnusedSpriteFrames();
    // Drops every frame and forgets every sheet read.
    void removeSpriteFrames();
    std::size_t frameCount() const { return frames.size(); }
    // Goes up whenever a frame is dropped or replaced by one of the same name, so that lists of
    // frames kept elsewhere (without a reference) know to be built again.
    static uint64_t getFrameChanges() { return frameChanges; }
    std::vector<std::string> getFrameNames() const {
        std::vector<std::string> names;
        for (const auto& entry : frames)
            names.push_back(entry.first);
        return names;
    }

    // A sheet as read from its file.
    struct ParsedFrame {
        std::string name;
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size originalSize;
    };
    struct ParsedSheet {
        std::vector<ParsedFrame> frames;
        std::string textureFile;
    };

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    // The sheet file `file` as read, read once per run (frames dropped from the cache come back
    // without reading it again); nullptr when it is missing (`problem` empty) or bad.
    const ParsedSheet* parsedSheet(const std::string& file, std::string& problem);
    // The texture is looked up in the asset path, relative to the sheet's own folder.
    bool addParsed(const ParsedSheet& sheet, const std::string& file);
    static std::string textureFileOf(const ParsedSheet& sheet, const std::string& file);
    static bool textureAsset(const ParsedSheet& sheet, const std::string& file,
                             std::string& texturePath, std::string& problem);

    static inline uint64_t frameChanges = 0;
    std::map<std::string, SpriteFrame*> frames;
    std::map<std::string, std::string> frameSheets;
    std::set<std::string> loadedSheets;
    // The names loaded sheets were asked for by, "<name>" or "<name>.plist".
    std::set<std::string, std::less<>> loadedNames;
    std::set<std::string> failedSheets;
    // By full path.
    std::map<std::string, ParsedSheet> parsedSheets;
};

} // namespace engine
