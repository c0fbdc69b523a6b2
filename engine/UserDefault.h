#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The typed key-value store of the save. It lives in one JSON file ("save.json": an object of
// key to value in key order; booleans, integers, and floats written with a decimal point or an
// exponent so they read back as floats) in the store directory. `flush` writes atomically and
// keeps the previous file as "save.json.bak". A damaged file never crashes the game: the backup
// is used, else an empty store, one line on stderr names the file, and the damaged file is kept
// as "save.json.corrupt" (then ".corrupt.2", ...: none is ever replaced). Keys whose values are
// not a bool or a number in range are skipped with one line naming them. No exception leaves
// the store.
class UserDefault {
public:
    using Value = std::variant<bool, int, float>;

    static UserDefault* getInstance();
    // Forgets the loaded store; the next getInstance reads the file again.
    static void destroyInstance();
    // Where the store lives; set before the first getInstance (a later flush writes to the new
    // place). Default: $XDG_DATA_HOME/purrzap or ~/.local/share/purrzap. Not created until the
    // first flush, so a fresh game writes nothing before its first save.
    static void setStoreDirectory(const std::string& directory);
    static std::string getStoreDirectory();
    static std::string defaultStoreDirectory();

    // A missing key gives the default. An int read as a float is converted; a float read as an
    // int is truncated toward zero (the default if out of range); a bool read as a number, or a
    // number read as a bool, gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    // A NaN or infinite value cannot be saved: it is refused with one line on stderr and the
    // key keeps its previous value.
    void setFloatForKey(const std::string& key, float value);
    bool hasKey(const std::string& key) const { return values.count(key) != 0; }
    // The stored value of `key` as it is, or nullptr; for readers that check types themselves.
    const Value* findValue(const std::string& key) const {
        auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    // Writes the store to disk now. Returns false (with one line on stderr) if it could not; the
    // values in memory stay as they are either way.
    bool flush();
    std::string filePath() const;
    // Number of flush calls, whether or not they reached the disk.
    int getFlushCount() const { return flushCount; }

    const std::map<std::string, Value>& getValues() const { return values; }
    // Keys the loaded file held with values that could not be used, each with the reason (they
    // have been named on stderr already).
    const std::map<std::string, std::string>& getUnusableKeys() const { return unusable; }

private:
    UserDefault() = default;
    void load();
    void loadFiles();
    bool writeFiles();

    std::map<std::string, Value> values;
    std::map<std::string, std::string> unusable;
    int flushCount = 0;
};

} // namespace engine
