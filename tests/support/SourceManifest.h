#pragma once

#include "tools/assetgen/Manifest.h"

// The project's assets/manifest, read once for the whole test run; a manifest that does not read
// is a test failure (and an empty manifest is returned).
const Manifest& sourceManifest();
