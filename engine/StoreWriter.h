#pragma once

#include "engine/StoreFolder.h"
#include "engine/UserDefault.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Writes the store's files away from the game's thread, so that no frame waits for the disk: the
// game hands over a copy of the values and goes on, and the text is made and written here (the
// game itself still runs on one thread; this one only writes files). Saves land in the order they
// were handed over: one handed over while another is being written waits, and a newer one takes its
// place (it holds everything the waiting one held). Files to be kept beside the save are all
// written, each before the save that came with it. In the browser, which has no threads here, each
// is written as it is handed over.
class StoreWriter final {
public:
    // A file to keep beside the save; `line` is said with the name the file got after it.
    struct Beside {
        std::string suffix;
        std::string data;
        std::string line;
    };

    StoreWriter() = default;
    // Waits for everything handed over to be written.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    using Values = std::map<std::string, UserDefault::Value>;

    void hand(const StoreFolder& folder, Values save, std::vector<Beside> beside);
    // Waits until everything handed over is written; false if any save since the last call did
    // not land (each failure has been said on stderr).
    bool finish();

private:
    void run();
    void writeOut(const StoreFolder& folder, const std::optional<Values>& save,
                  const std::vector<Beside>& beside);
    bool idle() const { return !busy && !waitingSave && waitingBeside.empty(); }

    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable done;
    std::thread writer;
    std::string waitingFolder;
    std::optional<Values> waitingSave;
    std::vector<Beside> waitingBeside;
    bool busy = false;
    bool stopping = false;
    bool failed = false;
};

} // namespace engine
