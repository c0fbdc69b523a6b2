#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// What the player (or a test) asked for on the command line.
struct CommandLine {
    bool fullscreen = false;
    int scale = 0;
    std::optional<engine::Size> frameSize;
    std::string saveDir;
    std::string assetsDir;
    std::optional<long> seed;
    std::string start;
    bool headless = false;
    std::optional<long> frames;
    bool autoplay = false;
    bool invincible = false;
    std::string screenshot;
    std::string report;
    std::string trace;
    std::string record;
    std::string replay;
    bool profile = false;
    bool strictAssets = false;
    bool help = false;

    enum class Result { RUN, HELP, VERSION, ERROR };
    // On ERROR, `error` holds one line naming the option and the problem.
    static Result parse(const std::vector<std::string>& args, CommandLine& out, std::string& error);
    static std::string usage();
    // This build's version ("0.1.0"): what --version prints and what a recording carries.
    static std::string version();
    // `text` in single quotes for an error line, control characters escaped so the line stays
    // one line whatever was typed.
    static std::string quoted(const std::string& text);
};
