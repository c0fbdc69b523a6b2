#pragma once

#include <nlohmann/json.hpp>

#include <string>

// One JSON line per game event (--trace FILE), each with the frame it happened on.
namespace Trace {

// Returns false (with one line on stderr) if the file cannot be opened.
bool open(const std::string& path);
// Closes the file; false (with one line on stderr) if any of the trace failed to reach it.
bool close();
bool isOpen();
// Writes {"frame": N, "event": name, ...fields}. Does nothing while no trace is open.
void event(const std::string& name,
           const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

} // namespace Trace
