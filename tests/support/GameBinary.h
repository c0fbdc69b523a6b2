#pragma once

#include <string>

// Runs the built game binary with `arguments` (stderr dropped) and returns what it wrote to
// stdout; empty if it could not be started or did not exit with code 0.
std::string runGameBinary(const std::string& arguments);
