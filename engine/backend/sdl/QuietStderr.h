#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

// Holds back what system libraries print on their own while a device is probed (sound servers
// that are not running, display protocols that are not there), so the player reads one line of
// ours instead of a screenful of theirs.
class QuietStderr {
public:
    QuietStderr() {
        saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved = -1;
};

} // namespace engine
