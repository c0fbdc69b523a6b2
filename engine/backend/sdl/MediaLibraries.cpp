/*
 * Binds FFmpeg's functions at run time into one table of pointers. The header's macro list drives
 * a dlopen and dlsym lookup for each entry, and the first failure makes the whole table unusable.
 * `open` fills the table once and then publishes its address, which `opened` reads without
 * starting a load.
 */
#include "engine/backend/sdl/MediaLibraries.h"

#include <dlfcn.h>

#include <atomic>

namespace engine {

namespace {

// The versioned file names of the libraries the headers describe.
std::string fileOf(const char* library) {
    std::string name(library);
    // The last branch takes any name not listed, so a library added to the macro needs its own
    // line here.
    int major = name == "avutil"       ? LIBAVUTIL_VERSION_MAJOR
                : name == "avcodec"    ? LIBAVCODEC_VERSION_MAJOR
                : name == "avformat"   ? LIBAVFORMAT_VERSION_MAJOR
                : name == "swresample" ? LIBSWRESAMPLE_VERSION_MAJOR
                                       : LIBSWSCALE_VERSION_MAJOR;
    return "lib" + name + ".so." + std::to_string(major);
}

struct Loaded {
    MediaLibraries functions;
    std::string error;
    bool ok = false;
};

std::atomic<const MediaLibraries*> openedOnes{nullptr};

Loaded load() {
    Loaded loaded;
    MediaLibraries& f = loaded.functions;
    // Each library is opened once and stays open for the run.
    auto symbol = [&loaded](const char* library, const char* name) -> void* {
        // After a failure the remaining lookups do nothing, so the first error is the one
        // reported.
        if (!loaded.error.empty()) return nullptr;
        std::string file = fileOf(library);
        void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            loaded.error = why != nullptr ? why : file + " cannot be opened";
            return nullptr;
        }
        void* found = dlsym(handle, name);
        if (found == nullptr) loaded.error = file + " has no " + name;
        return found;
    };
#define PURRZAP_MEDIA_LOAD(library, function)                                                      \
    f.function = reinterpret_cast<decltype(&::function)>(symbol(#library, #function));
    PURRZAP_MEDIA_FUNCTIONS(PURRZAP_MEDIA_LOAD)
#undef PURRZAP_MEDIA_LOAD
    loaded.ok = loaded.error.empty();
    return loaded;
}

} // namespace

const MediaLibraries* MediaLibraries::open(std::string& error) {
    // Threads that race here wait for one load; a failed one is kept too and not tried again.
    static const Loaded loaded = load();
    if (!loaded.ok) {
        error = "FFmpeg's libraries cannot be opened (" + loaded.error + ")";
        return nullptr;
    }
    // Pairs with the acquire load in `opened`: whoever sees the pointer also sees the filled
    // table.
    openedOnes.store(&loaded.functions, std::memory_order_release);
    return &loaded.functions;
}

const MediaLibraries* MediaLibraries::opened() {
    return openedOnes.load(std::memory_order_acquire);
}

} // namespace engine
