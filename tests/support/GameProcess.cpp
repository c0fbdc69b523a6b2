#include "support/GameProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <sys/wait.h>

namespace GameProcess {

Outcome run(const std::string& args, const std::string& wrapper) {
    // A run given no --save-dir saves in a data folder of its own, never in the home of whoever
    // runs the tests, and never in one another test is using at the same time.
    std::string home = (std::filesystem::temp_directory_path() / "purrzap-data-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) home.clear();
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ec;
            if (!path.empty()) std::filesystem::remove_all(path, ec);
        }
    } cleanup{home};
    return shell((home.empty() ? "" : "XDG_DATA_HOME='" + home + "' ") + wrapper + " " +
                 std::string(PURRZAP_BINARY) + " " + args + " 2>&1");
}

Outcome shell(const std::string& command) {
    Outcome result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 65536> buffer;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.out.append(buffer.data(), got);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace GameProcess
