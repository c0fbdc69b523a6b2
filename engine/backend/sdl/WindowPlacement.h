#pragma once

#include <optional>
#include <string>

namespace engine {

// Where the desktop window was, how big, and whether it was fullscreen, kept in a small JSON
// file between runs: {"x": 40, "y": 30, "width": 960, "height": 540, "fullscreen": false}.
// The size and position are those of the window when not fullscreen, in screen coordinates.
struct WindowPlacement {
    std::optional<int> x, y;
    std::optional<int> width, height;
    std::optional<bool> fullscreen;

    bool operator==(const WindowPlacement&) const = default;

    // A missing file is an empty placement. A file that cannot be read or used as a whole is one
    // line on stderr naming it and the problem, and an empty placement too: the window opens as
    // it would without it.
    static WindowPlacement load(const std::string& path);
    // Written whole or not at all (a temporary file renamed over it); false with one line on
    // stderr when it cannot be.
    bool save(const std::string& path) const;
};

} // namespace engine
