/*
 * Keeps the window's position, size and fullscreen state in a JSON file. Reading checks the type
 * and range of each value it uses and gives up the whole file at the first bad one, while an
 * absent key just leaves its field unset. Writing stores only what is set, position and size as
 * pairs, into a second file that then takes the place of the first.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

namespace fs = std::filesystem;

// Far beyond any screen, well inside an int: a larger number is not a place on any desktop.
constexpr long farthest = 1L << 20;
constexpr long largest = 1L << 16;

void say(const std::string& path, const std::string& problem) {
    std::fprintf(stderr,
                 "purrzap: window settings %s %s; the window opens as it would without "
                 "them\n",
                 path.c_str(), problem.c_str());
}

// Reads `key` into `out` when present; false with `problem` when it is there but not a whole
// number from `min` to `max`.
bool readNumber(const nlohmann::json& object, const char* key, long min, long max,
                std::optional<int>& out, std::string& problem) {
    auto found = object.find(key);
    if (found == object.end()) return true;
    // The range is checked as a long before narrowing to int. For a width, 65536 passes and 65537
    // does not; 960.0 is refused too, because JSON with a fraction part is not read as an integer.
    if (!found->is_number_integer() || found->get<long>() < min || found->get<long>() > max) {
        problem = std::string("has a \"") + key + "\" that is not a whole number from " +
                  std::to_string(min) + " to " + std::to_string(max);
        return false;
    }
    out = int(found->get<long>());
    return true;
}

} // namespace

WindowPlacement WindowPlacement::load(const std::string& path) {
    std::error_code ec;
    // With an error code given, exists does not throw; a path that cannot be looked up counts as
    // absent.
    if (!fs::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    if (!fs::is_regular_file(path, ec) || !in) {
        say(path, "cannot be read");
        return {};
    }
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Exceptions are turned off here: broken or empty text gives a discarded value, which fails
    // the object test below just as an array would.
    nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        say(path, "is not a JSON object");
        return {};
    }
    WindowPlacement placement;
    std::string problem;
    // The first failing key ends the chain, so its problem is the one reported, and the fields
    // already filled are dropped with the placement.
    if (!readNumber(object, "x", -farthest, farthest, placement.x, problem) ||
        !readNumber(object, "y", -farthest, farthest, placement.y, problem) ||
        !readNumber(object, "width", 1, largest, placement.width, problem) ||
        !readNumber(object, "height", 1, largest, placement.height, problem)) {
        say(path, problem);
        return {};
    }
    auto fullscreen = object.find("fullscreen");
    if (fullscreen != object.end()) {
        if (!fullscreen->is_boolean()) {
            say(path, "has a \"fullscreen\" that is not true or false");
            return {};
        }
        placement.fullscreen = fullscreen->get<bool>();
    }
    // A position or size is only of use whole.
    if (placement.x.has_value() != placement.y.has_value()) placement.x = placement.y = {};
    // The pairs are judged apart: a file with x, width and height but no y loses x and keeps its
    // size.
    if (placement.width.has_value() != placement.height.has_value())
        placement.width = placement.height = {};
    return placement;
}

bool WindowPlacement::save(const std::string& path) const {
    // The ordered kind writes keys in the order they are added here, not alphabetically. With
    // nothing set the file holds an empty object, which loads as an empty placement.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    if (x && y) {
        object["x"] = *x;
        object["y"] = *y;
    }
    if (width && height) {
        object["width"] = *width;
        object["height"] = *height;
    }
    if (fullscreen) object["fullscreen"] = *fullscreen;
    std::error_code ec;
    fs::path file(path);
    // A bare file name has no folder to make. A failure here is not reported at once: the file
    // then cannot be opened, and the check after writing catches that.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    std::string partial = path + ".new";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << object.dump() << "\n";
        // Closing flushes the last bytes, so a full disk may show only now; the stream has to be
        // tested after this, and before the rename.
        out.close();
        if (!out) {
            std::fprintf(stderr, "purrzap: window settings %s cannot be written (%s)\n",
                         path.c_str(), std::strerror(errno));
            fs::remove(partial, ec);
            return false;
        }
    }
    // The new file lies in the same folder, so the rename need not cross file systems, and it
    // replaces an existing file.
    fs::rename(partial, path, ec);
    if (ec) {
        std::fprintf(stderr, "purrzap: window settings %s cannot be written (%s)\n", path.c_str(),
                     ec.message().c_str());
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

} // namespace engine
