#include "engine/Preparation.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <algorithm>

namespace engine {

namespace {

struct Sheet {
    std::string name;
    bool kept = false;
    bool looked = false;
    // Held while the sheet is wanted, so that its pixels are not let go with its frames.
    Texture* texture = nullptr;
};

struct Sound {
    std::string name;
    bool kept = false;
    bool done = false;
};

struct Work {
    // Kept ones first, each list in the order asked for.
    std::vector<Sheet> sheets;
    std::vector<Sound> sounds;
};

Work& work() {
    static Work w;
    return w;
}

void letGo(Sheet& sheet) {
    if (sheet.texture != nullptr) sheet.texture->release();
    sheet.texture = nullptr;
}

template <class Item, class Names> bool listed(const Names& names, const Item& item) {
    return std::find(names.begin(), names.end(), item.name) != names.end();
}

template <class Item> bool has(const std::vector<Item>& items, const std::string& name) {
    return std::any_of(items.begin(), items.end(),
                       [&name](const Item& i) { return i.name == name; });
}

} // namespace

void Preparation::keep(const std::vector<std::string>& sheets,
                       const std::vector<std::string>& sounds) {
    Work& w = work();
    std::vector<Sheet> newSheets;
    for (const std::string& name : sheets) {
        auto known = std::find_if(w.sheets.begin(), w.sheets.end(),
                                  [&name](const Sheet& s) { return s.name == name; });
        if (known != w.sheets.end())
            known->kept = true;
        else if (!has(newSheets, name))
            newSheets.push_back({name, true});
    }
    auto firstAsked =
        std::find_if(w.sheets.begin(), w.sheets.end(), [](const Sheet& s) { return !s.kept; });
    w.sheets.insert(firstAsked, newSheets.begin(), newSheets.end());
    for (const std::string& name : sounds) {
        auto known = std::find_if(w.sounds.begin(), w.sounds.end(),
                                  [&name](const Sound& s) { return s.name == name; });
        if (known != w.sounds.end())
            known->kept = true;
        else
            w.sounds.push_back({name, true});
    }
}

void Preparation::prepare(const std::vector<std::string>& sheets,
                          const std::vector<std::string>& sounds) {
    Work& w = work();
    for (Sheet& s : w.sheets)
        if (!s.kept && !listed(sheets, s)) letGo(s);
    std::erase_if(w.sheets, [&](const Sheet& s) { return !s.kept && !listed(sheets, s); });
    for (const std::string& name : sheets)
        if (!has(w.sheets, name)) w.sheets.push_back({name});
    std::erase_if(w.sounds, [&](const Sound& s) { return !s.kept && !listed(sounds, s); });
    for (const std::string& name : sounds)
        if (!has(w.sounds, name)) w.sounds.push_back({name});
}

void Preparation::step() {
    Work& w = work();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // In the browser a file of a later part of the pack may not be here yet: it is left for a
    // later frame rather than reported missing. Everywhere else every file is here.
    const FileUtils* files = FileUtils::getInstance();
    auto here = [files](const std::string& name) { return files->arrival(name) >= 1; };
    // One sheet file read a frame; sheets read already (a screen loaded them) cost nothing more
    // and are all taken at once, so their pixels are held before anything can drop them.
    bool fileRead = false;
    for (Sheet& sheet : w.sheets) {
        if (sheet.looked || !here(sheet.name)) continue;
        bool read = cache->hasReadSheet(sheet.name);
        if (!read && fileRead) continue;
        fileRead = fileRead || !read;
        sheet.looked = true;
        sheet.texture = cache->textureOfSheet(sheet.name);
        if (sheet.texture != nullptr) {
            sheet.texture->retain();
            sheet.texture->prepareAhead();
        }
    }
    Texture::readAhead(pixelsPerFrame);
    for (Sound& sound : w.sounds) {
        if (sound.done || !here(sound.name)) continue;
        sound.done = true;
        AudioEngine::getInstance()->preloadEffect(sound.name);
        break;
    }
}

bool Preparation::isDone() {
    const Work& w = work();
    bool sheetsRead = std::all_of(w.sheets.begin(), w.sheets.end(), [](const Sheet& s) {
        return s.looked &&
               (s.texture == nullptr || s.texture->hasPixels() || s.texture->isBroken());
    });
    return sheetsRead &&
           std::all_of(w.sounds.begin(), w.sounds.end(), [](const Sound& s) { return s.done; });
}

void Preparation::reset() {
    Work& w = work();
    for (Sheet& s : w.sheets)
        letGo(s);
    w.sheets.clear();
    w.sounds.clear();
}

} // namespace engine
