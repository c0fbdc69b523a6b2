/*
 * Writes game events to one file, held here for the whole program, as one JSON object per line.
 * Events are dropped until open succeeds and again after close, which reports whether the writing
 * worked.
 */
#include "events/Trace.h"

#include "engine/Director.h"
#include "engine/OneLine.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>

namespace Trace {

namespace {
std::unique_ptr<std::ofstream>& file() {
    static std::unique_ptr<std::ofstream> out;
    return out;
}

std::string& filePath() {
    static std::string path;
    return path;
}
} // namespace

bool open(const std::string& path) {
    // Cleared so that an old error from elsewhere is not given as the reason.
    errno = 0;
    auto out = std::make_unique<std::ofstream>(path);
    if (!*out) {
        engine::sayLine("cannot write the trace to " + path +
                        (errno != 0 ? " (" + std::string(std::strerror(errno)) + ")" : ""));
        return false;
    }
    // Reached only on success, so a failed open leaves a trace already running untouched.
    file() = std::move(out);
    filePath() = path;
    return true;
}

bool close() {
    if (!file()) return true;
    file()->flush();
    file()->close();
    // A stream's error state stays set, so this also catches writes that failed earlier, not just
    // the last flush.
    bool written = !file()->fail();
    file().reset();
    if (!written) engine::sayLine("cannot write the trace to " + filePath());
    return written;
}
bool isOpen() {
    return file() != nullptr;
}

void event(const std::string& name, const nlohmann::ordered_json& fields) {
    if (!file()) return;
    // The ordered type keeps frame and event first on the line. A field with either of those names
    // would replace its value.
    nlohmann::ordered_json line;
    line["frame"] = engine::Director::getInstance()->getTotalFrames();
    line["event"] = name;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        line[it.key()] = it.value();
    // Each line is out as soon as it happens, for whoever reads the file while the game runs.
    *file() << line.dump() << '\n' << std::flush;
}

} // namespace Trace
