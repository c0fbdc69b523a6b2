#pragma once

#include <string>
#include <vector>

// Writes a small sprite sheet (PNG + property list) into a folder and puts the folder first in
// the asset search path, so a test can animate frames it knows exactly. Frame n of an animation
// is filled with grey level n * 10 so pixel tests can tell frames apart.
namespace TestSheet {

struct Animation {
    std::string baseName;
    int frameCount;
    int width = 16;
    int height = 16;
};

// Returns false if it could not write the files.
bool write(const std::string& folder, const std::string& sheet,
           const std::vector<Animation>& animations);

} // namespace TestSheet
