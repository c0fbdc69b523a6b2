/*
 * Makes text fit for one-line messages: control bytes are escaped, and a list of more than 16
 * items goes to a new temporary file, falling back to the joined list if that file can't be
 * created or fully written.
 */
#include "engine/OneLine.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace engine {

namespace {
// Past this many names a message stops being one a reader can take in.
constexpr std::size_t mostNamed = 16;
} // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // As a signed char, a UTF-8 byte such as 0xc3 would be negative and get escaped; unsigned,
        // it passes unchanged.
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
            continue;
        }
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
        out += escaped;
    }
    return out;
}

void sayLine(std::string_view line) {
    std::fprintf(stderr, "purrzap: %s\n", oneLine(line).c_str());
}

std::string nameAll(const std::vector<std::string>& items, const std::string& what) {
    auto joined = [&items] {
        std::string text;
        for (std::size_t i = 0; i < items.size(); ++i)
            text += (i == 0 ? "" : ", ") + items[i];
        return text;
    };
    if (items.size() <= mostNamed) return joined();
    std::error_code ec;
    std::string path = (std::filesystem::temp_directory_path(ec) / "purrzap-keys-XXXXXX").string();
    // mkstemp replaces the X's inside path itself, so path then names the created file.
    int fd = ::mkstemp(path.data());
    if (fd < 0) return joined();
    std::string text;
    for (const std::string& item : items)
        text += item + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        // A write may take only part of the text, so each pass resumes at done.
        ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) break;
        done += static_cast<std::size_t>(count);
    }
    // close is tested first so that it runs even after an incomplete write.
    bool written = ::close(fd) == 0 && done == text.size();
    if (!written) {
        ::unlink(path.c_str());
        return joined();
    }
    return std::to_string(items.size()) + " " + what + " (listed in " + oneLine(path) + ")";
}

} // namespace engine
