#include "engine/StoreFolder.h"

#include "engine/FileUtils.h"
#include "engine/OneLine.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Kept copies of one file: "<name>.corrupt", then ".corrupt.2" up to this.
constexpr int mostKeptCopies = 999;
// Temporary names start so, and what a save cut short left of them can be told by it.
const char* const saveTemporary = ".tmp.";
const char* const backupTemporary = ".bak.tmp.";

std::string errnoText(int error) {
    return std::strerror(error);
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 || errno != ENOENT;
}

// Renames without replacing what may have appeared at `to` since it was looked at, where the
// file system can say so.
bool renameFresh(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (exists(to)) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A name no other file in the folder has: `base` and six letters or digits.
std::string uniqueName(const std::string& base) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Its own generator: the game's random numbers must not move because it saved.
    thread_local std::mt19937_64 pick = [] {
        std::random_device device;
        return std::mt19937_64((static_cast<std::uint64_t>(device()) << 32) ^ device() ^
                               static_cast<std::uint64_t>(::getpid()));
    }();
    std::string name = base;
    for (int i = 0; i < 6; ++i)
        name += letters[pick() % (sizeof letters - 1)];
    return name;
}

bool writeAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        ssize_t count = ::write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Creates a new file under a name starting with `base` (never following a link, never opening a
// file that was there) holding `data`, synced; `made` is its name. Sets `step` on failure and
// leaves nothing behind.
bool writeNew(const std::string& base, const std::string& data, std::string& made,
              std::string& step) {
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        made = uniqueName(base);
        fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        step = "cannot create " + made + " (" + errnoText(errno) + ")";
        return false;
    }
    bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) {
        step = "cannot write " + made + " (" + errnoText(error) + ")";
        ::unlink(made.c_str());
        return false;
    }
    return true;
}

// Gives the current save a second name, so that it outlives the rename of the new file over it.
// A hard link costs nothing; a copy serves file systems without them. The new backup is made
// whole under a name of its own first: the old one goes only when the new one is there.
bool keepBackup(const std::string& current, const std::string& backup, std::string& step) {
    std::string partial;
    bool linked = false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        partial = uniqueName(backup + ".tmp.");
        // A link is made to the name itself, never to what a symbolic link would point at.
        if (::link(current.c_str(), partial.c_str()) == 0) {
            linked = true;
            break;
        }
        if (errno != EEXIST) break;
    }
    if (!linked) {
        std::string data;
        std::string problem;
        if (!FileUtils::readFile(current, StoreFolder::largestFile, data, problem, false)) {
            step = "cannot read " + current + " to back it up (it " + problem + ")";
            return false;
        }
        if (!writeNew(backup + ".tmp.", data, partial, step)) return false;
    }
    if (::rename(partial.c_str(), backup.c_str()) != 0) {
        step = "cannot rename " + partial + " (" + errnoText(errno) + ")";
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

bool syncDirectory(const std::string& directory, std::string& step) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        step = "cannot open " + directory + " (" + errnoText(errno) + ")";
        return false;
    }
    // Some file systems cannot sync a folder at all; their renames are as safe as they get.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        step = errnoText(errno);
        ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace

std::string StoreFolder::file(const std::string& suffix) const {
    return (fs::path(directory) / (std::string(saveName) + suffix)).string();
}

StoreFolder::Contents StoreFolder::read(const std::string& suffix) const {
    Contents contents;
    std::string path = file(suffix);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return contents;
        contents.outcome = Contents::BAD;
        contents.problem = "could not be read (" + errnoText(errno) + ")";
        return contents;
    }
    contents.outcome = Contents::BAD;
    if (S_ISLNK(info.st_mode)) {
        contents.problem = "is a symbolic link, not a file the game wrote";
        return contents;
    }
    std::string data;
    if (!FileUtils::readFile(path, largestFile, data, contents.problem, false)) return contents;
    if (data.find_first_not_of(" \t\r\n") == std::string::npos) {
        contents.problem = "is empty";
        return contents;
    }
    contents.file = StoreFile::parse(data);
    if (!contents.file.problem.empty()) {
        contents.problem = contents.file.problem;
        return contents;
    }
    if (contents.file.values.empty()) {
        contents.problem = "holds no value the game can use";
        return contents;
    }
    contents.outcome = Contents::GOOD;
    return contents;
}

bool StoreFolder::keepAside(const std::string& suffix, std::string& account) const {
    std::string path = file(suffix);
    std::string base = path + ".corrupt";
    auto nameOf = [&base](int n) { return n == 1 ? base : base + "." + std::to_string(n); };
    for (int n = 1; n <= mostKeptCopies; ++n) {
        std::string aside = nameOf(n);
        if (exists(aside)) continue;
        if (renameFresh(path, aside)) {
            account = "kept it as " + aside;
            return true;
        }
        if (errno == EEXIST) continue;
        account = "could not move it to " + aside + " (" + errnoText(errno) + ")";
        return false;
    }
    // Every name is taken: the newest damaged file matters more than the one kept longest ago
    // (the one whose name changed first, as moving it aside marks it).
    std::string oldest;
    struct timespec oldestTime {};
    for (int n = 1; n <= mostKeptCopies; ++n) {
        struct stat info;
        std::string aside = nameOf(n);
        if (::lstat(aside.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
        if (oldest.empty() || info.st_ctim.tv_sec < oldestTime.tv_sec ||
            (info.st_ctim.tv_sec == oldestTime.tv_sec &&
             info.st_ctim.tv_nsec < oldestTime.tv_nsec)) {
            oldest = aside;
            oldestTime = info.st_ctim;
        }
    }
    if (oldest.empty() || ::rename(path.c_str(), oldest.c_str()) != 0) {
        account = "could not move it aside (all " + std::to_string(mostKeptCopies) +
                  " names for damaged copies are taken" +
                  (oldest.empty() ? std::string() : ": " + errnoText(errno)) + ")";
        return false;
    }
    account = "kept it as " + oldest + " in place of the oldest damaged copy there (all " +
              std::to_string(mostKeptCopies) + " names for them are taken)";
    return true;
}

bool StoreFolder::writeSave(const std::string& data) const {
    std::string path = file();
    std::string backup = file(".bak");
    auto fail = [&path](const std::string& step) {
        sayLine("could not save " + path + ": " + step);
        return false;
    };

    std::error_code error;
    fs::create_directories(directory, error);
    if (error) return fail("cannot create the folder " + directory + " (" + error.message() + ")");
    std::string partial;
    std::string step;
    if (!writeNew(path + saveTemporary, data, partial, step)) return fail(step);

    // Whatever stands at either name and is not a file the game wrote is kept, out of the way.
    for (const char* suffix : {"", ".bak"}) {
        struct stat standing;
        if (::lstat(file(suffix).c_str(), &standing) != 0 || S_ISREG(standing.st_mode)) continue;
        std::string account;
        if (!keepAside(suffix, account) && *suffix == '\0') {
            ::unlink(partial.c_str());
            return fail("cannot move " + path + " out of the way (it " + account + ")");
        }
        sayLine("save file " + file(suffix) + " is not a regular file; " + account);
    }
    struct stat current;
    if (::lstat(path.c_str(), &current) == 0) {
        // Without a backup the save itself still goes ahead: the new file is complete either way.
        if (!keepBackup(path, backup, step))
            sayLine("could not keep the previous save as " + backup + ": " + step);
    }
    if (::rename(partial.c_str(), path.c_str()) != 0) {
        int renameError = errno;
        ::unlink(partial.c_str());
        return fail("cannot rename " + partial + " (" + errnoText(renameError) + ")");
    }
    if (!syncDirectory(directory, step)) {
        // The new save is in place and whole; only its name may not outlast a power cut yet.
        sayLine("saved " + path + ", but the folder could not be synced (" + step +
                "): the save may not outlast a power cut just now");
    }
    return true;
}

std::string StoreFolder::writeBeside(const std::string& suffix, const std::string& data) const {
    std::string base = file(suffix);
    std::string partial;
    std::string step;
    std::error_code error;
    fs::create_directories(directory, error);
    if (error || !writeNew(file() + saveTemporary, data, partial, step)) {
        sayLine("could not write " + base + ": " +
                (error ? "cannot create the folder " + directory + " (" + error.message() + ")"
                       : step));
        return "";
    }
    for (int n = 1; n <= mostKeptCopies; ++n) {
        std::string name = n == 1 ? base : base + "." + std::to_string(n);
        if (renameFresh(partial, name)) {
            std::string ignored;
            syncDirectory(directory, ignored);
            return name;
        }
        if (errno != EEXIST) break;
    }
    sayLine("could not write " + base + " (" + errnoText(errno) + ")");
    ::unlink(partial.c_str());
    return "";
}

StoreFolder::Claim StoreFolder::claim(int& fd, std::string& problem) const {
    fd = -1;
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        problem = "cannot create the folder " + directory + " (" + error.message() + ")";
        return Claim::UNAVAILABLE;
    }
    std::string lock = (fs::path(directory) / lockName).string();
    fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open " + lock + " (" + errnoText(errno) + ")";
        return Claim::UNAVAILABLE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Claim::HELD;
    int lockError = errno;
    ::close(fd);
    fd = -1;
    if (lockError == EWOULDBLOCK) return Claim::IN_USE;
    problem = "cannot lock " + lock + " (" + errnoText(lockError) + ")";
    return Claim::UNAVAILABLE;
}

void StoreFolder::removeLeftovers() const {
    std::error_code error;
    std::vector<fs::path> leftovers;
    const std::string save = saveName;
    for (fs::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename().string();
        // Also the fixed names earlier builds wrote through.
        for (const std::string& start :
             {save + saveTemporary, save + backupTemporary, save + ".tmp", save + ".bak.tmp"}) {
            bool fixedName = start.back() != '.';
            if (fixedName ? name == start : name.rfind(start, 0) == 0)
                leftovers.push_back(it->path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        struct stat info;
        // Only what the game itself leaves there: files, or a link planted under such a name.
        if (::lstat(leftover.c_str(), &info) == 0 &&
            (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)))
            ::unlink(leftover.c_str());
    }
}

} // namespace engine
