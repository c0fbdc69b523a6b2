#pragma once

struct CommandLine;

// Runs the game as a parsed command line asks: in a window or headless, played by the player, the
// bot or a recording, with whatever it writes on the way (recording, trace, report, screenshot).
namespace GameRun {

// Exit codes, as the README's command line says.
constexpr int exitOutputFailed = 1; // a report, trace, screenshot or recording not written
constexpr int exitBadUsage = 2;
constexpr int exitMissingAssets = 3; // under --strict-assets

// The process's exit code: 0 or one of the above.
int run(CommandLine options, const char* argv0);

} // namespace GameRun
