/*
 * Runs the game through a shell and reads its stdout to the end before pclose, so a long output
 * cannot block it. A successful run that prints nothing also returns empty.
 */
#include "support/GameBinary.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

std::string runGameBinary(const std::string& arguments) {
    std::string command = std::string(PURRZAP_BINARY) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return {};
    std::string out;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        out += buffer.data();
    int status = pclose(pipe);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : std::string();
}
