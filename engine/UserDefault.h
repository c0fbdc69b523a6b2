#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>

namespace engine {

class StoreWriter;

// The typed key-value store of the save. It lives in one JSON file ("save.json": an object of
// key to value in key order; booleans, integers, and floats written with a decimal point or an
// exponent so they read back as floats) in the store directory (see StoreFolder for the files
// and the lock). `flush` hands the values to a writer that saves them atomically and keeps the
// previous file as "save.json.bak", while the game goes on. A file the store cannot use (damaged,
// empty, holding no usable value, or a symbolic link) never crashes the game: the backup is
// used, else an empty store, and the file is kept aside as "save.json.corrupt" (then
// ".corrupt.2", …); a damaged backup is kept aside the same way. Keys whose values are not a
// bool or a number in range are skipped. What loading found is said in one line by
// `reportLoad`. No exception leaves the store.
class UserDefault {
public:
    using Value = std::variant<bool, int, float>;

    static UserDefault* getInstance();
    // Forgets the loaded store, once everything handed over has been written, and lets go of the
    // store folder; the next getInstance reads the files again (as a new run of the game would).
    static void destroyInstance();
    // Where the store lives; set before the first getInstance (a later flush writes to the new
    // place). Default: $XDG_DATA_HOME/purrzap or ~/.local/share/purrzap. Not created until the
    // store first writes (or the folder is claimed), so a fresh game writes nothing before its
    // first save.
    static void setStoreDirectory(const std::string& directory);
    static std::string getStoreDirectory();
    static std::string defaultStoreDirectory();

    // One copy of the game at a time writes into a store folder. Claims the folder for this
    // process now (else the store claims it the first time it writes): IN_USE while another
    // copy holds it, and this one then plays on without saving (`problem` is the line to show);
    // UNAVAILABLE when no lock can be had there (the store goes on without one; its saves say
    // for themselves whether they land).
    enum class Claim { HELD, IN_USE, UNAVAILABLE };
    static Claim claimStoreDirectory(std::string& problem);
    // Turns saving off for the rest of the run, `why` being the line to show (the browser's
    // second tab of the game).
    static void stopSaving(const std::string& why);
    // Why this run does not save; "" while it does.
    static const std::string& savingStopped();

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
    // Makes the store hold exactly `replacement`, whatever was loaded (a replay's recorded save).
    void replaceValues(std::map<std::string, Value> replacement);

    // Hands the store to the writer and returns at once. Keys the loaded file held that no one
    // has set since (a later version of the game may have written them) go along, unless they
    // would take the save past the size a save may have: then they are left out and kept in a
    // file of their own beside it, with one line. False (with one line on stderr) when there is
    // nothing it can hand over: this run does not save, or the save would be too large; the
    // values in memory stay as they are either way. A store that holds nothing writes nothing.
    bool flush();
    // Waits until every save handed over has been written; false if any of them did not land
    // (each failure was said in one line on stderr as it happened).
    static bool finishWrites();
    std::string filePath() const;
    // Number of saves handed to the writer.
    int getFlushCount() const { return flushCount; }

    const std::map<std::string, Value>& getValues() const { return values; }
    // Keys the loaded file held with values that could not be used, each with the reason.
    const std::map<std::string, std::string>& getUnusableKeys() const { return unusable; }
    // Says in one line on stderr what the load found (a damaged or missing file, the backup
    // loaded, the keys it could not use), followed by `findings` of whoever read the values (a
    // clause such as "kept the fresh game's value for …"); nothing when all of it is empty.
    void reportLoad(const std::string& findings = "") const;

    ~UserDefault();

private:
    UserDefault();
    void load();
    void loadFiles();
    bool maySave();

    std::map<std::string, Value> values;
    std::map<std::string, std::string> unusable;
    // Keys that came from the file and have not been set since.
    std::unordered_set<std::string> carried;
    // What the load found about the files, and the file the values came from.
    std::string loadFinding;
    std::string loadedFile;
    int flushCount = 0;
    std::unique_ptr<StoreWriter> writer;
};

} // namespace engine
