#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

// The JSON summary written at exit (--report). Subsystems add their own fields.
namespace RunReport {

using Section = std::function<void(nlohmann::ordered_json& report)>;

void addSection(Section section);
// frames, screen (the class of the running screen's layer), design size, the run state, kills,
// spawns, wave ends and saves, then every added section.
nlohmann::ordered_json build(long frames);
// "-" writes to stdout. Returns false (with one line on stderr) if the file cannot be written.
bool write(const std::string& path, long frames);
// The class name of the running scene's tag-0 layer, "" when there is none.
std::string runningScreenName();

} // namespace RunReport
