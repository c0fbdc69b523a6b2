// Any text as a recording: it is read or refused, a refusal is one line naming the file, and what
// is read writes back as text that reads back the same (a replay plays exactly what was kept).
#include "harness/Recording.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Recording recording;
    std::string error;
    if (!Recording::parse(text, "fuzz.jsonl", recording, error)) {
        if (error.rfind("fuzz.jsonl", 0) != 0 || error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    std::string written = recording.toText();
    Recording again;
    if (!Recording::parse(written, "again.jsonl", again, error) || again.toText() != written ||
        again.inputs != recording.inputs)
        std::abort();
    return 0;
}
