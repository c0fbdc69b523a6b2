#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// `text` with every control character written as \xNN, so that a message naming a file or a key
// stays one line whatever the name holds.
std::string oneLine(std::string_view text);
// Says `line` on stderr as one line from the game ("purrzap: …"), control characters escaped.
void sayLine(std::string_view line);

// Items for a one-line message: all of them, joined by ", ", when there are few; otherwise how
// many there are ("`count` `what`") and the name of a new file under the temporary folder that
// lists every one of them, one to a line. Items are shown as they are given (escape them first).
std::string nameAll(const std::vector<std::string>& items, const std::string& what);

} // namespace engine
