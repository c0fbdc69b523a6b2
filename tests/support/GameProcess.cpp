/*
 * Runs the game through a shell with both streams in one pipe, drains it, then collects the exit
 * status. A failed popen leaves the default outcome, with exit code -1.
 */
#include "support/GameProcess.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

namespace GameProcess {

Outcome run(const std::string& args) {
    std::string command = std::string(PURRZAP_BINARY) + " " + args + " 2>&1";
    Outcome result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        result.out += buffer.data();
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace GameProcess
