// Any bytes as the save file. The game must start from something whole, and what it saves then
// must load back to exactly the same save: a damaged file costs at most the damaged keys, once.
#include "state/GameState.h"

#include "engine/UserDefault.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Under $TMPDIR, which tools/fuzz points at a memory-backed folder it removes afterwards, so the
// saves' syncs cost nothing.
const fs::path& storeDirectory() {
    static const fs::path directory = [] {
        std::string pattern = (fs::temp_directory_path() / "purrzap-fuzz-save-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return directory;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string launchAndSave() {
    GameState::destroyInstance();
    engine::UserDefault::destroyInstance();
    GameState::getInstance()->save();
    engine::UserDefault::finishWrites();
    return readFile(storeDirectory() / "save.json");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& directory = storeDirectory();
    for (const auto& entry : fs::directory_iterator(directory))
        fs::remove_all(entry.path());
    std::ofstream(directory / "save.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::UserDefault::setStoreDirectory(directory.string());

    const std::string first = launchAndSave();
    if (first.empty() || launchAndSave() != first) std::abort();
    return 0;
}
