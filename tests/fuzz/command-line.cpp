// Any arguments (the input split at NUL bytes): the command line is read or refused, and a
// refusal is one line that names the problem.
#include "app/CommandLine.h"
#include "app/Screens.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    CommandLine options;
    std::string error;
    CommandLine::Result result = CommandLine::parse(args, options, error);
    if (result == CommandLine::Result::RUN && !options.start.empty() &&
        !Screens::isKnown(options.start, error))
        result = CommandLine::Result::ERROR;
    if (result == CommandLine::Result::ERROR &&
        (error.empty() || error.find('\n') != std::string::npos))
        std::abort();
    return 0;
}
