#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Finds asset files by name in the search path (a folder given on the command line first, then
// the built placeholder pack), and keeps the list of names that were asked for but not found.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setSearchPaths(std::vector<std::string> paths) {
        searchPaths = std::move(paths);
        ++searchPathChanges;
    }
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }
    // Goes up whenever the search path changes, so that paths found earlier can be looked up again.
    uint64_t getSearchPathChanges() const { return searchPathChanges; }

    // Writes `data` as the whole of the file at `path` (not an asset: a report, a picture, a
    // recording). False, with `error` saying why, when any of it did not reach the file.
    static bool writeFile(const std::string& path, const std::string& data, std::string& error);
    // Reads the whole of a regular file of at most `largest` bytes into `data`. Anything else (a
    // folder, a pipe, a device, a larger file, and with `followLinks` false a symbolic link) is
    // refused before any of it is read, so no input can make the game wait or run out of memory.
    // False with `problem` phrased to follow the file's name ("is not a regular file").
    static bool readFile(const std::string& path, std::size_t largest, std::string& data,
                         std::string& problem, bool followLinks = true);

    // The full path of the first match, or "" when there is none.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

    // Where the pack comes in parts while the game runs (the browser fetches it in the
    // background), how far what `name` waits for has come: from 0 to 1, and 1 for a file that
    // is here or is no file of the pack. Everywhere else every file is here from the start.
    using ArrivalCheck = std::function<float(const std::string& name)>;
    void setArrivalCheck(ArrivalCheck check) { arrivalCheck = std::move(check); }
    float arrival(const std::string& name) const { return arrivalCheck ? arrivalCheck(name) : 1; }

    // Strict mode makes a missing or undecodable asset an error: the run exits with a failure at
    // its end, and assets are decoded as soon as they are named so none goes unchecked.
    void setStrictAssets(bool strict) { strictAssets = strict; }
    bool isStrictAssets() const { return strictAssets; }
    // Records a missing asset (kind: "frame", "sheet", "sound", "font", "video") once, and says
    // so on stderr the first time.
    void reportMissing(const std::string& kind, const std::string& name);
    const std::vector<std::string>& getMissing() const { return missing; }
    // Records an asset that is there but cannot be decoded (an image, font or sound), once, and
    // says so on stderr with the reason.
    void reportBroken(const std::string& kind, const std::string& name, const std::string& problem);
    const std::vector<std::string>& getBroken() const { return broken; }
    // Forgets the missing and the broken assets.
    void clearMissing() {
        missing.clear();
        broken.clear();
    }

private:
    std::vector<std::string> searchPaths;
    uint64_t searchPathChanges = 0;
    std::vector<std::string> missing;
    std::vector<std::string> broken;
    bool strictAssets = false;
    ArrivalCheck arrivalCheck;
};

} // namespace engine
