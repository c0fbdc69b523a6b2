// The desktop entry: read the command line, then hand the run to the harness.
#include "app/CommandLine.h"
#include "harness/GameRun.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Only RUN gets past the switch; help and version end with 0, and a bad command line with
// exitBadUsage.
int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    // Starting at argv + 1 leaves out the program name, so the parser sees arguments only.
    switch (CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case CommandLine::Result::HELP:
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    case CommandLine::Result::VERSION:
        std::printf("purrzap %s\n", CommandLine::version().c_str());
        return 0;
    case CommandLine::Result::ERROR:
        std::fprintf(stderr, "purrzap: %s\n", error.c_str());
        return GameRun::exitBadUsage;
    case CommandLine::Result::RUN:
        break;
    }
    // The options are moved from and must not be read afterwards.
    return GameRun::run(std::move(options), argv[0]);
}
