/*
 * Keeps one bare pointer to the installed platform and clears it when that platform is destroyed.
 */
#include "engine/Platform.h"

namespace engine {

namespace {
Platform* installed = nullptr;
}

Platform::~Platform() {
    if (installed == this) installed = nullptr;
}

Platform* Platform::current() {
    return installed;
}
void Platform::install(Platform* platform) {
    installed = platform;
}

} // namespace engine
