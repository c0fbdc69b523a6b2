#pragma once

#include "Canvas.h"
#include "Manifest.h"

#include <string>

// Paints every frame of a sheet, packs them into one texture and writes <sheet>.png with its
// property list <sheet>.plist in the packers' format 2.
class SheetBuilder {
public:
    static constexpr int maxTextureSize = 2048;

    // Returns false with one line in `error` when the sheet cannot be built or written.
    static bool build(const SheetEntry& sheet, const std::string& outDir, bool preview,
                      std::string& error);
    static bool savePng(const Canvas& canvas, const std::string& path, std::string& error);
};
