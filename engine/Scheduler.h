#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;

// Per-frame updates run in the order nodes registered; then timed callbacks in the order they were
// scheduled. Whatever is added during a frame first runs on the next one; whatever is removed
// during a frame is skipped from then on. Callbacks of nodes that are not running are held (their
// time does not advance).
class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    bool isUpdateScheduled(const Node* node) const;

    // A `once` callback fires after `interval` seconds and is then dropped; otherwise it repeats
    // every `interval` seconds (0: every frame). Scheduling an existing key replaces it.
    void schedule(Node* node, std::function<void(float)> fn, float interval, bool once,
                  const std::string& key);
    void unschedule(const Node* node, const std::string& key);
    bool isScheduled(const Node* node, const std::string& key) const;
    void unscheduleAll(const Node* node);

    void update(float dt);

private:
    struct UpdateEntry {
        Node* node;
        bool alive;
    };
    struct Timer {
        Node* node;
        std::function<void(float)> fn;
        double interval;
        double elapsed;
        bool once;
        bool alive;
        std::string key;
    };

    void kill(Timer& timer);
    // Whether the node's recorded place in the update list is a live entry for it here.
    bool holdsSlot(const Node* node) const;
    void dropUpdate(const Node* node);
    // Sweeps out the dead entries (after a frame; never while a frame's callbacks run).
    void compact();

    std::vector<UpdateEntry> updates;
    std::vector<Timer> timers;
    bool updating = false;
    bool deadEntries = false;
};

} // namespace engine
