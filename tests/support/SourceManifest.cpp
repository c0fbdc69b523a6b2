#include "support/SourceManifest.h"

#include <gtest/gtest.h>

const Manifest& sourceManifest() {
    static const Manifest manifest = [] {
        Manifest loaded;
        std::string error;
        if (!loaded.load(std::string(PURRZAP_SOURCE_DIR) + "/assets/manifest", error))
            ADD_FAILURE() << error;
        return loaded;
    }();
    return manifest;
}
