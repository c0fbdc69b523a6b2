#pragma once

#include <string>
#include <vector>

namespace engine {
class UserDefault;
}

// Reads the save's entries with their types and ranges checked. A value that is missing, of
// another type or out of its range leaves the member as it is (the fresh game's value, since the
// save is read over a fresh game) and is noted; `report` names every such key in the one line
// the store says about its load. Keys the store itself could not read are named there once.
class SaveReader final {
public:
    explicit SaveReader(const engine::UserDefault& store) : store(store) {}

    // A bool also reads from 0 or 1.
    void read(const std::string& key, bool& value);
    // An int also reads from a whole float.
    void read(const std::string& key, int& value, int low, int high);
    // A float also reads from an int.
    void read(const std::string& key, float& value, float low, float high);

    // Notes a problem the caller found itself, named like the others.
    void note(const std::string& key, const std::string& problem);
    // One line on stderr: what the store found while loading, then every noted key; nothing
    // when all was well.
    void report() const;

private:
    bool present(const std::string& key);

    const engine::UserDefault& store;
    std::vector<std::string> notes;
    std::vector<std::string> missing;
};
