#include "engine/UserDefault.h"

#include "engine/DecimalText.h"
#include "engine/StoreFile.h"
#include "engine/UserFolders.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* const fileName = "save.json";

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> instance;
    return instance;
}

std::string& chosenDirectory() {
    static std::string directory;
    return directory;
}

void say(const std::string& line) {
    std::fprintf(stderr, "purrzap: %s\n", line.c_str());
}

std::string errnoText(int error) {
    return std::strerror(error);
}

// What reading one store file gave.
struct FileContents {
    enum Outcome { MISSING, GOOD, BAD };
    Outcome outcome = MISSING;
    StoreFile file;
    // Why the file is BAD, phrased to follow the file's name ("is empty").
    std::string problem;
};

// The game's save is a few kilobytes; a file far larger than any save is not one.
constexpr std::size_t largestStoreFile = std::size_t{4} * 1024 * 1024;

// Read with plain system calls, so an I/O error is an answer rather than an exception.
bool readWhole(const fs::path& path, std::string& data, std::string& problem) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        problem = "could not be read (" + errnoText(errno) + ")";
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = "is not a regular file";
        return false;
    }
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem = "could not be read (" + errnoText(errno) + ")";
            ::close(fd);
            return false;
        }
        if (count == 0) break;
        data.append(buffer, static_cast<std::size_t>(count));
        if (data.size() > largestStoreFile) {
            problem = "is too large to be a save";
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    return true;
}

FileContents readStoreFile(const fs::path& path) {
    FileContents contents;
    std::error_code error;
    auto status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return contents;
    }
    contents.outcome = FileContents::BAD;
    if (error) {
        contents.problem = "could not be read (" + error.message() + ")";
        return contents;
    }
    if (status.type() != fs::file_type::regular) {
        contents.problem = "is not a regular file";
        return contents;
    }
    std::string data;
    if (!readWhole(path, data, contents.problem)) {
        return contents;
    }
    if (data.find_first_not_of(" \t\r\n") == std::string::npos) {
        contents.problem = "is empty";
        return contents;
    }
    contents.file = StoreFile::parse(data);
    if (!contents.file.problem.empty()) {
        contents.problem = contents.file.problem;
        return contents;
    }
    contents.outcome = FileContents::GOOD;
    return contents;
}

// A damaged file is moved to the first free "<name>.corrupt", "<name>.corrupt.2", ...: an
// earlier damaged file may be the only copy of something, so none is ever replaced.
bool moveAside(const fs::path& path, fs::path& aside, std::string& problem) {
    for (int n = 1; n < 1000; ++n) {
        aside = path;
        aside += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        std::error_code error;
        if (fs::symlink_status(aside, error).type() != fs::file_type::not_found) continue;
        if (::rename(path.c_str(), aside.c_str()) == 0) return true;
        problem = errnoText(errno);
        return false;
    }
    problem = "too many damaged saves kept already";
    return false;
}

void reportSkipped(const fs::path& path, const StoreFile& file) {
    if (file.unusable.empty()) {
        return;
    }
    std::string line = "save file " + path.string() + ": skipped keys it cannot use:";
    const char* separator = " ";
    for (const auto& [key, reason] : file.unusable) {
        line += separator + ("\"" + key + "\" (" + reason + ")");
        separator = ", ";
    }
    say(line);
}

// Floats go through their shortest decimal form, so 0.1f is written 0.1 rather than the
// digits of the nearest double; it still reads back as the same float.
double savedFloat(float value) {
    std::string text = DecimalText::shortest(value);
    double result = value;
    DecimalText::parse(text.data(), text.data() + text.size(), result);
    return result;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t count = ::write(fd, data.data() + done, data.size() - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Writes a complete file under `path` and makes it durable; sets `step` on failure.
bool writeDurably(const fs::path& path, const std::string& data, std::string& step) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        step = "cannot create " + path.string() + " (" + errnoText(errno) + ")";
        return false;
    }
    if (!writeAll(fd, data) || ::fsync(fd) != 0) {
        step = "cannot write " + path.string() + " (" + errnoText(errno) + ")";
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        step = "cannot write " + path.string() + " (" + errnoText(errno) + ")";
        return false;
    }
    return true;
}

// Gives the current file a second name, so that it outlives the rename of the new file over it.
// A hard link costs nothing; a copy serves file systems without them. The new backup is made
// whole under a temporary name first: the old one goes only when the new one is there.
bool keepBackup(const fs::path& current, const fs::path& backup, std::string& step) {
    fs::path partial = backup;
    partial += ".tmp";
    ::unlink(partial.c_str());
    if (::link(current.c_str(), partial.c_str()) != 0) {
        std::string data;
        std::string problem;
        if (!readWhole(current, data, problem)) {
            step = "cannot read " + current.string() + " to back it up (" + problem + ")";
            return false;
        }
        if (!writeDurably(partial, data, step)) {
            ::unlink(partial.c_str());
            return false;
        }
    }
    if (::rename(partial.c_str(), backup.c_str()) != 0) {
        step = "cannot rename " + partial.string() + " (" + errnoText(errno) + ")";
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

bool syncDirectory(const fs::path& directory, std::string& step) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        step = "cannot open " + directory.string() + " (" + errnoText(errno) + ")";
        return false;
    }
    // Some file systems cannot sync a directory at all; their renames are as safe as they get.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        step = "cannot sync " + directory.string() + " (" + errnoText(errno) + ")";
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace

UserDefault* UserDefault::getInstance() {
    auto& instance = instanceSlot();
    if (!instance) {
        instance.reset(new UserDefault());
        instance->load();
    }
    return instance.get();
}

void UserDefault::destroyInstance() {
    instanceSlot().reset();
}

void UserDefault::setStoreDirectory(const std::string& directory) {
    chosenDirectory() = directory;
}

std::string UserDefault::getStoreDirectory() {
    const std::string& chosen = chosenDirectory();
    return chosen.empty() ? defaultStoreDirectory() : chosen;
}

std::string UserDefault::defaultStoreDirectory() {
    std::string folder = userDataFolder();
    return folder.empty() ? ".purrzap" : folder;
}

std::string UserDefault::filePath() const {
    return (fs::path(getStoreDirectory()) / fileName).string();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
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
        return static_cast<float>(*number);
    }
    return defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    values[key] = value;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    values[key] = value;
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        say("not storing \"" + key + "\": its value is not a finite number");
        return;
    }
    values[key] = value;
}

void UserDefault::load() {
    values.clear();
    unusable.clear();
    // Whatever goes wrong while reading (even memory running out) leaves an empty store and the
    // files as they are, never a game that cannot start.
    try {
        loadFiles();
    } catch (const std::exception& failure) {
        values.clear();
        unusable.clear();
        say("save file " + filePath() + " could not be loaded (" + failure.what() +
            "); starting with an empty store");
    }
}

void UserDefault::loadFiles() {
    fs::path path = filePath();
    fs::path backup = path;
    backup += ".bak";

    FileContents main = readStoreFile(path);
    if (main.outcome == FileContents::GOOD) {
        reportSkipped(path, main.file);
        values = std::move(main.file.values);
        unusable = std::move(main.file.unusable);
        return;
    }

    std::string line;
    if (main.outcome == FileContents::BAD) {
        // Moved rather than copied, so the next flush does not turn it into the backup.
        fs::path aside;
        std::string problem;
        bool moved = moveAside(path, aside, problem);
        line = "save file " + path.string() + " " + main.problem +
               (moved ? "; kept it as " + aside.string()
                      : "; could not move it to " + aside.string() + " (" + problem + ")");
    } else {
        line = "save file " + path.string() + " is missing";
    }

    FileContents fallback = readStoreFile(backup);
    if (fallback.outcome == FileContents::MISSING) {
        if (main.outcome == FileContents::BAD) {
            say(line + "; there is no backup, starting with an empty store");
        }
        return;
    }
    if (fallback.outcome == FileContents::BAD) {
        say(line + "; the backup " + backup.string() + " " + fallback.problem +
            " too, starting with an empty store");
        return;
    }
    say(line + "; loaded the backup " + backup.string());
    reportSkipped(backup, fallback.file);
    values = std::move(fallback.file.values);
    unusable = std::move(fallback.file.unusable);
}

bool UserDefault::flush() {
    ++flushCount;
    try {
        return writeFiles();
    } catch (const std::exception& failure) {
        say("could not save " + filePath() + ": " + failure.what());
        return false;
    }
}

bool UserDefault::writeFiles() {
    fs::path directory = getStoreDirectory();
    fs::path path = directory / fileName;
    fs::path partial = path;
    partial += ".tmp";
    fs::path backup = path;
    backup += ".bak";

    Json document = Json::object();
    for (const auto& [key, value] : values) {
        if (const bool* flag = std::get_if<bool>(&value)) {
            document[key] = *flag;
        } else if (const int* number = std::get_if<int>(&value)) {
            document[key] = *number;
        } else {
            document[key] = savedFloat(std::get<float>(value));
        }
    }
    std::string data = document.dump(4) + "\n";

    auto fail = [&path](const std::string& step) {
        say("could not save " + path.string() + ": " + step);
        return false;
    };

    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        return fail("cannot create the folder " + directory.string() + " (" + error.message() +
                    ")");
    }
    std::string step;
    if (!writeDurably(partial, data, step)) {
        ::unlink(partial.c_str());
        return fail(step);
    }
    struct stat current;
    if (::stat(path.c_str(), &current) == 0 && !S_ISREG(current.st_mode)) {
        // Something that is no save stands where the save goes; it is kept, out of the way.
        fs::path aside;
        std::string problem;
        if (!moveAside(path, aside, problem)) {
            ::unlink(partial.c_str());
            return fail("cannot move " + path.string() + " out of the way (" + problem + ")");
        }
        say("save file " + path.string() + " is not a regular file; kept it as " + aside.string());
    } else if (::lstat(path.c_str(), &current) == 0) {
        // Without a backup the save itself still goes ahead: the new file is complete either way.
        if (!keepBackup(path, backup, step)) {
            say("could not keep the previous save as " + backup.string() + ": " + step);
        }
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        int renameError = errno;
        ::unlink(partial.c_str());
        return fail("cannot rename " + partial.string() + " (" + errnoText(renameError) + ")");
    }
    if (!syncDirectory(directory, step)) {
        return fail(step);
    }
    return true;
}

} // namespace engine
