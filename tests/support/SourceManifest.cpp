/*
 * Gives tests the parsed asset manifest and the raw bytes of files.
 */
#include "support/SourceManifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

const Manifest& sourceManifest() {
    // The result is kept even when loading fails, so later callers cause no second load and no
    // second failure.
    static Manifest m = [] {
        Manifest loaded;
        std::string error;
        if (!loaded.load(std::string(PURRZAP_SOURCE_DIR) + "/assets/manifest", error))
            ADD_FAILURE() << error;
        return loaded;
    }();
    return m;
}

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
