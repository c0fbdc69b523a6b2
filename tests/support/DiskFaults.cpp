/*
 * Makes writes or syncs below a chosen folder fail with a chosen error. The write and fsync
 * defined here stand in for the C library's; each asks failureFor about its descriptor, then
 * either sets errno and returns -1 or calls the real function. One plan is shared by the whole
 * process, and fail replaces the one before.
 */
#include "support/DiskFaults.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Plan {
    std::atomic<bool> armed{false};
    std::mutex mutex;
    std::string folder;
    DiskFaults::Step step = DiskFaults::Step::WRITE;
    int error = 0;
    std::atomic<int> failures{0};
};

// Built on first use, so a write made during static initialisation finds it ready.
Plan& plan() {
    static Plan faults;
    return faults;
}

// The error to fail this call on `fd` with, or 0 to let it through.
int failureFor(int fd, DiskFaults::Step step) {
    Plan& p = plan();
    if (!p.armed.load()) return 0;
    std::lock_guard<std::mutex> hold(p.mutex);
    if (p.step != step) return 0;
    char link[64];
    char path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink adds no terminator, hence the byte kept free for it.
    ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    std::size_t folder = p.folder.size();
    // The character after the prefix must be a slash: /tmp/a covers /tmp/a/x but not /tmp/ab/x.
    // The folder itself counts only when it is being synced.
    bool inside =
        std::strncmp(path, p.folder.c_str(), folder) == 0 &&
        (path[folder] == '/' || (path[folder] == '\0' && step == DiskFaults::Step::FOLDER_SYNC));
    if (!inside) return 0;
    struct stat info;
    if (step != DiskFaults::Step::WRITE &&
        (::fstat(fd, &info) != 0 ||
         S_ISDIR(info.st_mode) != (step == DiskFaults::Step::FOLDER_SYNC)))
        return 0;
    ++p.failures;
    return p.error;
}

// RTLD_NEXT skips the definitions in this program, which would otherwise call themselves forever.
template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

namespace DiskFaults {

void fail(const std::string& folder, Step step, int error) {
    Plan& p = plan();
    {
        std::lock_guard<std::mutex> hold(p.mutex);
        p.folder = folder;
        p.step = step;
        p.error = error;
        p.failures = 0;
    }
    // Armed last, once the plan is complete.
    p.armed = true;
}

// Leaves the count alone, so failures can still be read afterwards.
void clear() {
    plan().armed = false;
}

int failures() {
    return plan().failures.load();
}

} // namespace DiskFaults

extern "C" ssize_t write(int fd, const void* data, size_t size) {
    static auto next = real<ssize_t (*)(int, const void*, size_t)>("write");
    if (int error = failureFor(fd, DiskFaults::Step::WRITE)) {
        errno = error;
        return -1;
    }
    return next(fd, data, size);
}

extern "C" int fsync(int fd) {
    static auto next = real<int (*)(int)>("fsync");
    DiskFaults::Step step = DiskFaults::Step::FILE_SYNC;
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) step = DiskFaults::Step::FOLDER_SYNC;
    if (int error = failureFor(fd, step)) {
        errno = error;
        return -1;
    }
    return next(fd);
}
