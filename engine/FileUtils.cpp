#include "engine/FileUtils.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace engine {

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (std::find(searchPaths.begin(), searchPaths.end(), path) != searchPaths.end()) return;
    if (front)
        searchPaths.insert(searchPaths.begin(), path);
    else
        searchPaths.push_back(path);
    ++searchPathChanges;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    namespace fs = std::filesystem;
    if (name.empty()) return {};
    // Asset names are plain relative names; nothing may climb out of the search folders.
    fs::path rel(name);
    if (rel.is_absolute()) return fs::exists(rel) ? name : std::string();
    for (const auto& part : rel)
        if (part == "..") return {};
    for (const std::string& dir : searchPaths) {
        fs::path candidate = fs::path(dir) / rel;
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

void FileUtils::reportMissing(const std::string& kind, const std::string& name) {
    std::string entry = kind + " " + name;
    if (std::find(missing.begin(), missing.end(), entry) != missing.end()) return;
    missing.push_back(entry);
    std::fprintf(stderr, "purrzap: missing %s \"%s\"\n", kind.c_str(), name.c_str());
}

} // namespace engine
