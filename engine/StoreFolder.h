#pragma once

#include "engine/StoreFile.h"

#include <cstddef>
#include <string>

namespace engine {

// The store's folder on disk: reading "save.json" and its backup, keeping a file the store gives
// up on aside, writing a new save atomically with the previous one as the backup, and the lock
// that lets one copy of the game at a time write there. Names inside the folder are never
// followed as symbolic links: a link found there is a damaged file, and the files the store
// makes get names of their own, created only where nothing stands.
class StoreFolder final {
public:
    static constexpr const char* saveName = "save.json";
    static constexpr const char* lockName = "save.lock";
    // The game's save is a few kilobytes; a file far larger than any save is not one, and the
    // store never writes one this large.
    static constexpr std::size_t largestFile = std::size_t{4} * 1024 * 1024;

    explicit StoreFolder(std::string directory) : directory(std::move(directory)) {}
    const std::string& getDirectory() const { return directory; }
    // "<folder>/save.json<suffix>".
    std::string file(const std::string& suffix = "") const;

    // What reading one of the store's files gave.
    struct Contents {
        enum Outcome { MISSING, GOOD, BAD };
        Outcome outcome = MISSING;
        StoreFile file;
        // Why the file is BAD, phrased to follow its name ("is empty").
        std::string problem;
    };
    // A file that is not a regular file, cannot be read, is not a JSON object or holds no value
    // the store can use is BAD.
    Contents read(const std::string& suffix) const;

    // Moves "save.json<suffix>" to the first free "<name>.corrupt", "<name>.corrupt.2", … up to
    // ".corrupt.999"; when every name is taken, over the one kept longest ago. `account` says
    // what became of the file, to follow the file's name in a line ("kept it as …").
    bool keepAside(const std::string& suffix, std::string& account) const;

    // Writes `data` as the new save: under a name of its own, synced, then renamed over
    // "save.json", the file it replaces kept as "save.json.bak". Every step that fails says so in
    // one line on stderr; false when the new save is not in place.
    bool writeSave(const std::string& data) const;
    // Writes `data` durably as "save.json<suffix>" (or ".2", ".3", … beside an earlier one, which
    // is never replaced) and returns the name it got; "" (with one line said) if it could not.
    std::string writeBeside(const std::string& suffix, const std::string& data) const;

    enum class Claim { HELD, IN_USE, UNAVAILABLE };
    // Takes the folder's lock ("save.lock", made with the folder if need be) for as long as `fd`
    // stays open; the system lets it go when the process ends, however it ends. IN_USE when
    // another process holds it; UNAVAILABLE (with `problem`) when it cannot be taken at all.
    Claim claim(int& fd, std::string& problem) const;
    // With the lock held: the temporary files of a save that was cut short go.
    void removeLeftovers() const;

private:
    std::string directory;
};

} // namespace engine
