/*
 * Passes saves from the calling thread to one writer thread through a single waiting slot guarded
 * by the mutex. hand() fills the slot, starts the thread on first use and signals it; run()
 * empties the slot, writes with the mutex released and then wakes whoever waits for idle(). Save
 * failures gather in one flag until finish() reads it.
 */
#include "engine/StoreWriter.h"

#include "engine/OneLine.h"

#include <utility>

namespace engine {

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool threaded = false;
#else
constexpr bool threaded = true;
#endif
} // namespace

StoreWriter::~StoreWriter() {
    {
        std::lock_guard<std::mutex> hold(mutex);
        stopping = true;
    }
    work.notify_all();
    // run() returns only once nothing is waiting, so this join also waits out the last save.
    if (writer.joinable()) writer.join();
}

void StoreWriter::writeOut(const StoreFolder& folder, const std::optional<Values>& save,
                           const std::vector<Beside>& beside) {
    for (const Beside& file : beside) {
        std::string name = folder.writeBeside(file.suffix, file.data);
        if (!name.empty()) sayLine(file.line + name);
    }
    bool landed = true;
    if (save) {
        try {
            landed = folder.writeSave(StoreFile::text(*save));
        } catch (const std::exception& failure) {
            sayLine("could not save " + folder.file() + ": " + failure.what());
            landed = false;
        }
    }
    // Callers must not hold the mutex, which is not recursive: run() unlocks it first, and the
    // unthreaded path never takes it.
    std::lock_guard<std::mutex> hold(mutex);
    failed = failed || !landed;
}

void StoreWriter::hand(const StoreFolder& folder, Values save, std::vector<Beside> beside) {
    if (!threaded) {
        writeOut(folder, std::move(save), beside);
        return;
    }
    std::unique_lock<std::mutex> hold(mutex);
    // What waits for another folder goes there first.
    if (waitingFolder != folder.getDirectory()) done.wait(hold, [this] { return idle(); });
    waitingFolder = folder.getDirectory();
    // Replaces a save not yet taken, while the files beside it are appended.
    waitingSave = std::move(save);
    for (Beside& file : beside)
        waitingBeside.push_back(std::move(file));
    if (!writer.joinable()) writer = std::thread([this] { run(); });
    hold.unlock();
    work.notify_one();
}

bool StoreWriter::finish() {
    std::unique_lock<std::mutex> hold(mutex);
    done.wait(hold, [this] { return idle(); });
    bool landed = !failed;
    failed = false;
    return landed;
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> hold(mutex);
    for (;;) {
        work.wait(hold, [this] { return stopping || !idle(); });
        if (idle()) return;
        StoreFolder folder(waitingFolder);
        std::optional<Values> save = std::exchange(waitingSave, std::nullopt);
        std::vector<Beside> beside = std::exchange(waitingBeside, {});
        // Set before unlocking: the slot is already empty, and idle() would otherwise be true in
        // the middle of a write.
        busy = true;
        hold.unlock();
        writeOut(folder, save, beside);
        hold.lock();
        busy = false;
        done.notify_all();
    }
}

} // namespace engine
