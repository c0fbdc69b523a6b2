/*
 * Turns the argument list into a filled CommandLine, or into one line saying what is wrong. parse
 * walks the arguments once, with two small helpers that fetch an option's value and advance past
 * it, and stops at the first error or at a request for help or the version. Rules between options
 * are checked after the walk, so the order they were typed in does not matter. Screen names and
 * file paths are stored as typed, without checking that they exist.
 */
#include "app/CommandLine.h"

#include "app/GameApplication.h"
#include "app/Screens.h"

#include "engine/OneLine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#ifndef PURRZAP_VERSION
// Stands in when the build does not define a version, so the program still compiles and has
// something to print.
#define PURRZAP_VERSION "unknown"
#endif

namespace {

// The whole text must be the number: "12x" fails because reading stops before the x, and a leading
// space or plus sign fails too. A value too large for a long is also refused. A minus sign is
// accepted, so callers check the range.
bool parseLong(const std::string& text, long& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Fills `out`, or says what is wrong with `text`.
std::string parseFrameSize(const std::string& text, engine::Size& out) {
    // The text is split at the first x: "1920x1080" gives 1920 and 1080, while "640x480x2" fails
    // because "480x2" is not a number. A missing side is an empty text, which parseLong refuses.
    std::size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseLong(text.substr(0, x), w) ||
        !parseLong(text.substr(x + 1), h) || w < 16 || h < 16 || w > 16384 || h > 16384)
        return "is not WIDTHxHEIGHT from 16x16 to 16384x16384 (e.g. 1920x1080)";
    out = engine::Size(static_cast<float>(w), static_cast<float>(h));
    // An empty string means success. A problem is worded to follow the quoted text, which the
    // caller puts in front.
    return {};
}

} // namespace

std::string CommandLine::quoted(const std::string& text) {
    return "'" + engine::oneLine(text) + "'";
}

std::string CommandLine::version() {
    return PURRZAP_VERSION;
}

std::string CommandLine::usage() {
    // The screen names come from Screens, so the help follows that list without being edited here.
    // The options are written out by hand and need a line here when parse gains one.
    return std::string(
               "usage: purrzap [--fullscreen] [--scale N] [--frame-size WxH] [--save-dir DIR]\n"
               "               [--assets DIR] [--seed N] [--start SCREEN] [--headless] [--frames "
               "N]\n"
               "               [--autoplay] [--invincible] [--screenshot FILE] [--report FILE|-]\n"
               "               [--trace FILE] [--record FILE] [--replay FILE] [--profile]\n"
               "               [--strict-assets] [--help] [--version]\n"
               "SCREEN: ") +
           Screens::names() + " (wave:Z-W is 1-based; default: title)\n" +
           "  --headless      run without a window or sound device, 60 steps per second of game\n"
           "  --frames N      stop after N frames (headless default: 1)\n"
           "  --frame-size    screen (or window) size in pixels the layout is worked out from\n"
           "  --screenshot    write the last frame to a PNG\n"
           "  --report        write a JSON summary of the run at exit (- for stdout)\n"
           "  --trace         write one JSON line per game event\n"
           "  --record        write every touch, the seed and the save the run started from\n"
           "  --replay        play a recording again, from its seed, screen and save\n"
           "  --profile       (headless) draw every frame and add its costs to the report\n"
           "  --strict-assets treat any missing frame, sound or font as a failure\n"
           "  --version       print the game's name and version\n";
}

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args, CommandLine& out,
                                       std::string& error) {
    // Each argument is taken as an option, the first included, so the list must come without the
    // program's name. An option given twice keeps the later value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& into) {
            // An empty value is refused like a missing one, which lets the string fields use empty
            // to mean not given.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            // Moving the index here makes the loop skip the value, so it is not read as an option
            // in its turn.
            into = args[++i];
            return true;
        };
        auto number = [&](long min, long max, long& into) {
            std::string text;
            if (!value(text)) return false;
            // `into` may already be changed when the range check fails, so callers pass a local
            // and copy it only on success. For "--scale 0" the error reads: --scale: '0' is not a
            // whole number from 1 to 16.
            if (!parseLong(text, into) || into < min || into > max) {
                error = arg + ": " + quoted(text) + " is not a whole number from " +
                        std::to_string(min) + " to " + std::to_string(max);
                return false;
            }
            return true;
        };

        if (arg == "--help" || arg == "-h") {
            out.help = true;
            // Later arguments are not looked at, so a mistake after --help goes unreported, while
            // one before it has already ended the parse.
            return Result::HELP;
        } else if (arg == "--version") {
            return Result::VERSION;
        } else if (arg == "--fullscreen") {
            out.fullscreen = true;
        } else if (arg == "--scale") {
            long s = 0;
            if (!number(1, 16, s)) return Result::ERROR;
            // The range of 1 to 16 makes the narrowing harmless, and leaves the default 0 to mean
            // that no scale was asked for.
            out.scale = static_cast<int>(s);
        } else if (arg == "--frame-size") {
            std::string text;
            if (!value(text)) return Result::ERROR;
            engine::Size size;
            std::string problem = parseFrameSize(text, size);
            // `out.frameSize` is set only after the text has passed, so a bad size leaves it
            // unset.
            if (!problem.empty()) {
                error = "--frame-size: " + quoted(text) + " " + problem;
                return Result::ERROR;
            }
            out.frameSize = size;
        } else if (arg == "--save-dir") {
            if (!value(out.saveDir)) return Result::ERROR;
        } else if (arg == "--assets") {
            if (!value(out.assetsDir)) return Result::ERROR;
        } else if (arg == "--seed") {
            long s = 0;
            // The upper limit is the largest signed 32-bit number, so it fits a long even where
            // that has 32 bits. Zero is a real seed, which is why the field is optional rather
            // than using 0 for none.
            if (!number(0, 2147483647L, s)) return Result::ERROR;
            out.seed = s;
        } else if (arg == "--start") {
            if (!value(out.start)) return Result::ERROR;
        } else if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--frames") {
            long f = 0;
            if (!number(1, 100000000L, f)) return Result::ERROR;
            out.frames = f;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--invincible") {
            out.invincible = true;
        } else if (arg == "--screenshot") {
            if (!value(out.screenshot)) return Result::ERROR;
        } else if (arg == "--report") {
            if (!value(out.report)) return Result::ERROR;
        } else if (arg == "--trace") {
            if (!value(out.trace)) return Result::ERROR;
        } else if (arg == "--record") {
            if (!value(out.record)) return Result::ERROR;
        } else if (arg == "--replay") {
            if (!value(out.replay)) return Result::ERROR;
        } else if (arg == "--profile") {
            out.profile = true;
        } else if (arg == "--strict-assets") {
            out.strictAssets = true;
        } else {
            error = "unknown option " + quoted(arg) + " (see --help)";
            return Result::ERROR;
        }
    }
    // Checked after the loop so that --profile may be typed before --headless.
    if (out.profile && !out.headless) {
        error = "--profile needs --headless (it times the headless frames)";
        return Result::ERROR;
    }
    if (!out.replay.empty()) {
        // The recording says where the run starts and what plays it; nothing may say otherwise.
        const char* clash = out.autoplay         ? "--autoplay"
                            : out.seed           ? "--seed"
                            : !out.start.empty() ? "--start"
                            : out.frameSize      ? "--frame-size"
                            : out.invincible     ? "--invincible"
                                                 : nullptr;
        if (clash != nullptr) {
            error = std::string("--replay cannot go with ") + clash +
                    " (the recording holds what the run starts from and every touch)";
            return Result::ERROR;
        }
    }
    // The caller may rely on `out` only from here; after an error it can hold the options read
    // before the bad one.
    return Result::RUN;
}
