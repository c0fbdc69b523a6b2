/*
 * Keeps a map of typed values in memory, filled from the save file or its backup on the first
 * getInstance and handed to a background writer by flush. Reads and sets touch only the map. The
 * folder claim lives outside the instance, in a function-local static, so a claim can be made
 * before anything is loaded. Both loading (when it has to move a damaged file) and flush ask
 * maySave, which takes the claim if there is none for the current directory and says no once a
 * reason to stop has been recorded.
 */
#include "engine/UserDefault.h"

#include "engine/OneLine.h"
#include "engine/StoreFile.h"
#include "engine/StoreFolder.h"
#include "engine/StoreWriter.h"
#include "engine/UserFolders.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string& chosenDirectory() {
    static std::string directory;
    return directory;
}

// This process's hold on a store folder: whether it was asked for, what came of it, and why the
// run does not save, if it does not.
struct FolderClaim {
    std::string directory;
    // Needed beside `result`, whose starting value UNAVAILABLE is also a real outcome: only this
    // tells "not asked yet" from "asked and refused".
    bool tried = false;
    UserDefault::Claim result = UserDefault::Claim::UNAVAILABLE;
    // -1 means nothing is open; release closes the descriptor otherwise.
    int fd = -1;
    std::string problem;
    // This, not `problem`, is what turns saving off. A folder that cannot be locked sets `problem`
    // alone, so its saves still go ahead.
    std::string stopped;

    // Resets every field, `stopped` included; a caller that wants the reason to last must save it
    // first, as claimStoreDirectory does.
    void release() {
        if (fd >= 0) ::close(fd);
        *this = FolderClaim();
    }
};

FolderClaim& folderClaim() {
    static FolderClaim claim;
    return claim;
}

// Puts the separator between parts only: {"a", "b"} with "; " gives "a; b", and an empty list
// gives "".
std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : separator) + parts[i];
    return text;
}

} // namespace

UserDefault::UserDefault() = default;

UserDefault::~UserDefault() = default;

UserDefault* UserDefault::getInstance() {
    auto& instance = instanceSlot();
    // The slot is filled before load runs, and load catches its own failures, so a bad file still
    // leaves a usable instance in place.
    if (!instance) {
        instance.reset(new UserDefault());
        instance->load();
    }
    return instance.get();
}

void UserDefault::destroyInstance() {
    // The writer finishes what it was handed before the folder is let go.
    instanceSlot().reset();
    folderClaim().release();
}

// Values already loaded stay in memory. The claim is not touched here: maySave notices that its
// directory differs and claims the new one.
void UserDefault::setStoreDirectory(const std::string& directory) {
    chosenDirectory() = directory;
}

std::string UserDefault::getStoreDirectory() {
    const std::string& chosen = chosenDirectory();
    return chosen.empty() ? defaultStoreDirectory() : chosen;
}

std::string UserDefault::defaultStoreDirectory() {
    std::string folder = userDataFolder();
    // With no user data folder the store falls back to a relative path, which depends on the
    // working directory.
    return folder.empty() ? ".purrzap" : folder;
}

UserDefault::Claim UserDefault::claimStoreDirectory(std::string& problem) {
    FolderClaim& claim = folderClaim();
    std::string directory = getStoreDirectory();
    // A repeated question about the same folder gets the remembered answer, so a folder found in
    // use is not tried again until the directory changes or destroyInstance drops the claim.
    if (claim.tried && claim.directory == directory) {
        problem = claim.problem;
        return claim.result;
    }
    // Carried over the reset below, so that a reason given to stopSaving outlasts a change of
    // folder.
    std::string stopped = claim.stopped;
    claim.release();
    claim.stopped = stopped;
    claim.directory = directory;
    claim.tried = true;
    StoreFolder folder(directory);
    std::string why;
    StoreFolder::Claim result = folder.claim(claim.fd, why);
    claim.result = result == StoreFolder::Claim::HELD     ? Claim::HELD
                   : result == StoreFolder::Claim::IN_USE ? Claim::IN_USE
                                                          : Claim::UNAVAILABLE;
    switch (claim.result) {
    // Leftovers are cleared only while this process holds the folder; in the other cases another
    // copy may be at work there.
    case Claim::HELD:
        folder.removeLeftovers();
        break;
    case Claim::IN_USE:
        claim.problem = "the save folder " + directory + " is in use by another copy of the game";
        claim.stopped = claim.problem + "; playing without saving";
        break;
    // `stopped` is left alone, so maySave still answers yes when no lock can be had.
    case Claim::UNAVAILABLE:
        claim.problem = "cannot lock the save folder: " + why;
        break;
    }
    problem = claim.problem;
    return claim.result;
}

void UserDefault::stopSaving(const std::string& why) {
    folderClaim().stopped = why;
}

const std::string& UserDefault::savingStopped() {
    return folderClaim().stopped;
}

// A recorded reason is checked first, so a run that has stopped saving makes no claim. The claim's
// return value is not needed: claimStoreDirectory records IN_USE in `stopped`, which the last line
// reads through the same static object.
bool UserDefault::maySave() {
    FolderClaim& claim = folderClaim();
    if (claim.stopped.empty() && (!claim.tried || claim.directory != getStoreDirectory())) {
        std::string problem;
        claimStoreDirectory(problem);
    }
    return claim.stopped.empty();
}

std::string UserDefault::filePath() const {
    return StoreFolder(getStoreDirectory()).file();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    // get_if gives nullptr when the variant holds another type, which is how a stored number ends
    // up as the default.
    const bool* flag = std::get_if<bool>(&found->second);
    return flag ? *flag : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    if (const int* number = std::get_if<int>(&found->second)) {
        return *number;
    }
    // The range is tested before the cast because converting a float that does not fit an int is
    // undefined behaviour. 2.9 gives 2, -2.9 gives -2, and 2147483648.0 gives the default.
    if (const float* number = std::get_if<float>(&found->second)) {
        // -2^31 and 2^31 are exact in float; NaN fails both tests.
        if (*number >= -2147483648.0f && *number < 2147483648.0f) {
            return static_cast<int>(*number);
        }
    }
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    if (const float* number = std::get_if<float>(&found->second)) {
        return *number;
    }
    if (const int* number = std::get_if<int>(&found->second)) {
        // Large integers may be rounded, as a float holds 24 significant bits: 16777217 reads back
        // as 16777216.
        return static_cast<float>(*number);
    }
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    values[key] = value;
    // Once set, the key counts as used by this version, so flush no longer considers it for the
    // ".unused" file. The other setters do the same.
    if (!carried.empty()) carried.erase(key);
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    values[key] = value;
    if (!carried.empty()) carried.erase(key);
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        sayLine("not storing \"" + key + "\": its value is not a finite number");
        return;
    }
    values[key] = value;
    if (!carried.empty()) carried.erase(key);
}

// With `carried` empty, flush treats all of the new values as the game's own, and with the
// findings cleared reportLoad has nothing left to say about the earlier files.
void UserDefault::replaceValues(std::map<std::string, Value> replacement) {
    values = std::move(replacement);
    unusable.clear();
    carried.clear();
    loadFinding.clear();
    loadedFile.clear();
}

void UserDefault::load() {
    values.clear();
    unusable.clear();
    carried.clear();
    // Whatever goes wrong while reading (even memory running out) leaves an empty store and the
    // files as they are, never a game that cannot start.
    try {
        loadFiles();
    } catch (const std::exception& failure) {
        // Cleared again because the failure may have come after some values had been moved in.
        values.clear();
        unusable.clear();
        carried.clear();
        loadFinding = "save file " + filePath() + " could not be loaded (" + failure.what() +
                      "); starting with an empty store";
    }
}

void UserDefault::loadFiles() {
    StoreFolder folder(getStoreDirectory());
    std::string path = folder.file();
    std::string backup = folder.file(".bak");
    // Both files are read before either is moved, and the backup is read even when the main file
    // is good, so a damaged backup is still set aside and reported.
    StoreFolder::Contents main = folder.read("");
    StoreFolder::Contents spare = folder.read(".bak");

    // A file given up on is moved rather than copied, so the next save cannot turn it into the
    // backup, and kept, as it may be the only copy of something.
    auto giveUp = [&](const char* suffix) {
        // Moving a file changes the folder, so it needs the same permission as a save. This may
        // claim the folder during loading, before any flush.
        if (!maySave())
            return std::string("left it where it is, as another copy of the game has "
                               "the folder");
        std::string account;
        folder.keepAside(suffix, account);
        return account;
    };
    auto use = [&](StoreFolder::Contents& contents, const std::string& file) {
        values = std::move(contents.file.values);
        unusable = std::move(contents.file.unusable);
        // At this point nothing has been set by the game, so every loaded key starts as carried.
        for (const auto& entry : values)
            carried.insert(entry.first);
        loadedFile = file;
    };

    std::string mainText;
    if (main.outcome == StoreFolder::Contents::BAD)
        mainText = "save file " + path + " " + main.problem + "; " + giveUp("");
    std::string spareText;
    if (spare.outcome == StoreFolder::Contents::BAD)
        spareText = "the backup " + backup + " " + spare.problem + "; " + giveUp(".bak");

    if (main.outcome == StoreFolder::Contents::GOOD) {
        use(main, path);
        loadFinding = spareText;
        return;
    }
    if (main.outcome == StoreFolder::Contents::MISSING) {
        // Neither file exists: a fresh game, which leaves `loadFinding` empty and so nothing to
        // report.
        if (spare.outcome == StoreFolder::Contents::MISSING) return;
        mainText = "save file " + path + " is missing";
    }
    if (spare.outcome == StoreFolder::Contents::GOOD) {
        use(spare, backup);
        loadFinding = mainText + "; loaded the backup " + backup;
        return;
    }
    // Reached when no file gave values. A missing main file with a damaged backup, for example,
    // reads "save file … is missing; the backup …; starting with an empty store".
    loadFinding = mainText + "; " + (spareText.empty() ? "there is no backup" : spareText) +
                  "; starting with an empty store";
}

void UserDefault::reportLoad(const std::string& findings) const {
    std::vector<std::string> clauses;
    if (!unusable.empty()) {
        std::vector<std::string> items;
        items.reserve(unusable.size());
        for (const auto& [key, reason] : unusable)
            items.push_back("\"" + oneLine(key) + "\" (" + reason + ")");
        clauses.push_back("skipped keys it cannot use: " + nameAll(items, "keys"));
    }
    if (!findings.empty()) clauses.push_back(findings);
    if (loadFinding.empty() && clauses.empty()) return;
    std::string file = loadedFile.empty() ? filePath() : loadedFile;
    // Without a finding about the files the line needs its own "save file …:" opening;
    // `loadFinding` already names the file, so the clauses are just appended to it.
    if (loadFinding.empty())
        sayLine("save file " + file + ": " + joined(clauses, "; "));
    else
        sayLine(loadFinding + (clauses.empty() ? "" : "; " + joined(clauses, "; ")));
}

bool UserDefault::flush() {
    // An empty store is a game never saved: writing it would only replace a save with nothing.
    if (values.empty()) return true;
    if (!maySave()) return false;
    std::string path = filePath();
    try {
        std::vector<StoreWriter::Beside> beside;
        // Only a store near the size a save may have is measured here; the writer makes the text.
        if (StoreFile::longestText(values) > StoreFolder::largestFile) {
            std::string text = StoreFile::text(values);
            // Only carried keys can make way. If the game set every key itself, there is nothing
            // to leave out and the size test further down decides.
            if (text.size() > StoreFolder::largestFile && !carried.empty()) {
                // The loader would refuse the file; what this version does not use makes way.
                std::map<std::string, Value> unused;
                for (const std::string& key : carried) {
                    auto found = values.find(key);
                    if (found != values.end()) unused.insert(values.extract(found));
                }
                carried.clear();
                // Made again without the carried keys, so that the next test measures what would
                // really be written.
                text = StoreFile::text(values);
                beside.push_back(
                    {".unused", StoreFile::text(unused),
                     "save file " + path + ": " + std::to_string(unused.size()) +
                         " keys this version of the game does not use would take the save past " +
                         std::to_string(StoreFolder::largestFile) +
                         " bytes; left them out of it and kept them in "});
            }
            if (text.size() > StoreFolder::largestFile) {
                sayLine("could not save " + path + ": it would be larger than the " +
                        std::to_string(StoreFolder::largestFile) + " bytes a save may have");
                return false;
            }
        }
        // Created by the first save that gets this far; finishWrites takes a missing writer to
        // mean that nothing is pending.
        if (!writer) writer = std::make_unique<StoreWriter>();
        ++flushCount;
        // The folder is built from the directory in force now, so each save goes where the store
        // lives at the time of its flush.
        writer->hand(StoreFolder(getStoreDirectory()), values, std::move(beside));
        return true;
    } catch (const std::exception& failure) {
        sayLine("could not save " + path + ": " + failure.what());
        return false;
    }
}

// Looks at the slot directly instead of calling getInstance, so waiting never loads a store that
// was not in use.
bool UserDefault::finishWrites() {
    auto& instance = instanceSlot();
    if (!instance || !instance->writer) return true;
    return instance->writer->finish();
}

} // namespace engine
