/*
 * Keeps a pointer to the application constructed last, and launches it by handing it to the
 * current platform, whose result run() returns, or 1 without a platform.
 */
#include "engine/Application.h"

#include "engine/Platform.h"

#include <cstdio>

namespace engine {

namespace {
Application* instance = nullptr;
}

Application::Application() {
    instance = this;
}

Application::~Application() {
    // An older application going away must not clear a newer one's pointer.
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
    return instance;
}

int Application::run() {
    Platform* platform = Platform::current();
    if (platform == nullptr) {
        std::fprintf(stderr, "purrzap: no platform to run on\n");
        return 1;
    }
    return platform->run(*this);
}

} // namespace engine
