#include "engine/UserFolders.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

std::string userFolder(const char* variable, const char* underHome) {
    // Relative values of these variables are to be ignored, as for any other program.
    const char* base = std::getenv(variable);
    if (base && base[0] == '/') return std::string(base) + "/purrzap";
    const char* home = std::getenv("HOME");
    if (!home || home[0] == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || home[0] == '\0') return {};
    return std::string(home) + "/" + underHome + "/purrzap";
}

} // namespace

std::string userDataFolder() {
    return userFolder("XDG_DATA_HOME", ".local/share");
}

std::string userConfigFolder() {
    return userFolder("XDG_CONFIG_HOME", ".config");
}

} // namespace engine
