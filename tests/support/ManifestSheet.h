#pragma once

#include <string>

// Makes a sheet's frames available to a test: the built sheet when the asset pack has it,
// otherwise blank frames of the sizes assets/manifest lists, so layouts can be checked before the
// pack is built. Returns false if the manifest has no such sheet.
class ManifestSheet {
public:
    static bool ensure(const std::string& sheet);
};
