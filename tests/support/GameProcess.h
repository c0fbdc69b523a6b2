#pragma once

#include <string>

// The real game binary, run as a player or a script starts it, with its stdout and stderr
// together.
namespace GameProcess {

struct Outcome {
    // -1 when it did not exit normally.
    int exitCode = -1;
    std::string out;
};

Outcome run(const std::string& args);

} // namespace GameProcess
