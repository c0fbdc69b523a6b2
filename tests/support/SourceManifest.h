#pragma once

#include "tools/assetgen/Manifest.h"

#include <string>

// assets/manifest as the asset generator reads it, loaded once; the test that first asks fails
// when it cannot be read.
const Manifest& sourceManifest();

// The bytes of a file; empty when it cannot be read.
std::string fileBytes(const std::string& path);
