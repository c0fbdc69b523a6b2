/*
 * Finds assets in an ordered list of folders, reads and writes whole files through POSIX calls,
 * and reports missing or broken assets on stderr. The search stops at the first folder that has
 * the file, so the order of the list decides which copy is used. A counter moves with the list,
 * which lets AudioEngine tell when a path it kept is out of date. Reading and writing return false
 * on failure and put the reason in a string.
 */
#include "engine/FileUtils.h"

#include "engine/OneLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // A folder already listed keeps its place, even when front is asked for, and the counter
    // stays, so kept paths remain in use.
    if (std::find(searchPaths.begin(), searchPaths.end(), path) != searchPaths.end()) return;
    if (front)
        searchPaths.insert(searchPaths.begin(), path);
    else
        searchPaths.push_back(path);
    ++searchPathChanges;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.empty()) return {};
    // Asset names are plain relative names; nothing may climb out of the search folders.
    fs::path rel(name);
    if (rel.is_absolute()) return fs::exists(rel) ? name : std::string();
    // Compared part by part: "a/../b" is refused although it would stay inside, while "a..b" is an
    // ordinary name.
    for (const auto& part : rel)
        if (part == "..") return {};
    for (const std::string& dir : searchPaths) {
        fs::path candidate = fs::path(dir) / rel;
        // With an error code, a folder that cannot be examined counts as not having the file, and
        // the search goes on instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

bool FileUtils::writeFile(const std::string& path, const std::string& data, std::string& error) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < data.size()) {
        // One write may take only part of the data: if 4096 of 10000 bytes go out, the next round
        // starts at 4096 with 5904 left.
        ssize_t count = ::write(fd, data.data() + done, data.size() - done);
        if (count < 0 && errno == EINTR) continue;
        // Zero must end the loop too, or it could spin without progress; errno says nothing then,
        // so the text is our own.
        if (count <= 0) {
            error = count < 0 ? std::strerror(errno) : "nothing could be written";
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

bool FileUtils::readFile(const std::string& path, std::size_t largest, std::string& data,
                         std::string& problem, bool followLinks) {
    // A read that fails midway can leave part of the file here, so data counts only when the
    // result is true.
    data.clear();
    // Not blocking: opening a pipe would otherwise wait for a writer.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        // Saved at once, because building the message may change errno.
        int error = errno;
        // O_NOFOLLOW makes open fail with ELOOP on a link. When links are followed, ELOOP means
        // something else and gets the general message.
        problem = error == ELOOP && !followLinks
                      ? "is a symbolic link"
                      : "could not be read (" + std::string(std::strerror(error)) + ")";
        return false;
    }
    struct stat info;
    // Asks about the open descriptor, not the path, so what is checked is what is read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = "is not a regular file";
        return false;
    }
    auto tooLarge = [&] {
        problem = "is larger than " + std::to_string(largest) + " bytes";
        ::close(fd);
        return false;
    };
    // The limit itself is allowed: with largest at 100, a file of 100 bytes passes and one of 101
    // is refused before any reading.
    if (static_cast<unsigned long long>(info.st_size) > largest) return tooLarge();
    data.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            problem = "could not be read (" + std::string(std::strerror(errno)) + ")";
            ::close(fd);
            return false;
        }
        if (count == 0) break;
        data.append(buffer, static_cast<std::size_t>(count));
        // A file may grow while it is read.
        if (data.size() > largest) return tooLarge();
    }
    ::close(fd);
    return true;
}

void FileUtils::reportMissing(const std::string& kind, const std::string& name) {
    // The kind is part of the key, so one name missing as two kinds is reported twice.
    std::string entry = kind + " " + name;
    if (std::find(missing.begin(), missing.end(), entry) != missing.end()) return;
    missing.push_back(entry);
    std::fprintf(stderr, "purrzap: missing %s \"%s\"\n", kind.c_str(), oneLine(name).c_str());
}

void FileUtils::reportBroken(const std::string& kind, const std::string& name,
                             const std::string& problem) {
    // Kept apart from the missing list, so a name once missing can still be reported as broken.
    // The problem is not in the key: only the first one is printed.
    std::string entry = kind + " " + name;
    if (std::find(broken.begin(), broken.end(), entry) != broken.end()) return;
    broken.push_back(entry);
    std::fprintf(stderr, "purrzap: %s \"%s\" cannot be read: %s\n", kind.c_str(),
                 oneLine(name).c_str(), oneLine(problem).c_str());
}

} // namespace engine
