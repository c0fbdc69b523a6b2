#pragma once

#include <string>

// The real game binary, run as a player or a script starts it, with its stdout and stderr
// together; its default save folder is one of its own, removed after it.
namespace GameProcess {

struct Outcome {
    // -1 when it did not exit normally.
    int exitCode = -1;
    std::string out;
};

// `wrapper` runs the binary (e.g. "timeout 60").
Outcome run(const std::string& args, const std::string& wrapper = "");

// Any shell command to its end, with what it writes on stdout, byte for byte (stderr goes where
// the command sends it).
Outcome shell(const std::string& command);

} // namespace GameProcess
