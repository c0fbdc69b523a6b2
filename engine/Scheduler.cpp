#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {
// Adding up 1/60 a few hundred times must still reach a whole number of seconds on the frame
// where it is due (scheduleOnce(3.0) fires on frame 180, not 181).
constexpr double timerEpsilon = 1e-6;
} // namespace

// Each node knows its place in the update list and how many live timers it has, so scheduling
// and unscheduling never search; dead entries are only skipped, and swept out after a frame.

Scheduler::~Scheduler() {
    // Nodes that outlive the scheduler (kept in a pool) must not point into it.
    for (UpdateEntry& e : updates)
        if (e.alive) e.node->updateSlot = Node::noUpdateSlot;
    for (Timer& t : timers)
        if (t.alive) t.node->liveTimers = 0;
}

bool Scheduler::holdsSlot(const Node* node) const {
    std::size_t slot = node->updateSlot;
    return slot < updates.size() && updates[slot].node == node && updates[slot].alive;
}

void Scheduler::scheduleUpdate(Node* node) {
    if (holdsSlot(node)) return;
    node->updateSlot = updates.size();
    updates.push_back({node, true});
}

void Scheduler::unscheduleUpdate(Node* node) {
    dropUpdate(node);
}

void Scheduler::dropUpdate(const Node* node) {
    if (holdsSlot(node)) {
        updates[node->updateSlot].alive = false;
        deadEntries = true;
    }
    node->updateSlot = Node::noUpdateSlot;
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return holdsSlot(node);
}

void Scheduler::kill(Timer& timer) {
    if (!timer.alive) return;
    timer.alive = false;
    --timer.node->liveTimers;
    deadEntries = true;
}

void Scheduler::schedule(Node* node, std::function<void(float)> fn, float interval, bool once,
                         const std::string& key) {
    unschedule(node, key);
    timers.push_back({node, std::move(fn), interval, 0.0, once, true, key});
    ++node->liveTimers;
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    if (node->liveTimers == 0) return;
    for (Timer& t : timers)
        if (t.alive && t.node == node && t.key == key) kill(t);
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    if (node->liveTimers == 0) return false;
    return std::any_of(timers.begin(), timers.end(),
                       [&](const Timer& t) { return t.alive && t.node == node && t.key == key; });
}

void Scheduler::unscheduleAll(const Node* node) {
    dropUpdate(node);
    if (node->liveTimers == 0) return;
    for (Timer& t : timers)
        if (t.node == node) kill(t);
}

void Scheduler::update(float dt) {
    bool outer = !updating;
    updating = true;
    // Index loops over the sizes at the start: entries added meanwhile wait for the next frame,
    // and the vectors may grow (and move) while a callback runs.
    std::size_t updateCount = updates.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        if (!updates[i].alive) continue;
        Node* node = updates[i].node;
        if (!node->isRunning()) continue;
        node->retain();
        node->update(dt);
        node->release();
    }
    std::size_t timerCount = timers.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // An empty callback is one already running further up (an update inside a callback).
        if (!timers[i].alive || !timers[i].fn || !timers[i].node->isRunning()) continue;
        timers[i].elapsed += dt;
        if (timers[i].elapsed + timerEpsilon < timers[i].interval) continue;
        Node* node = timers[i].node;
        float elapsed = static_cast<float>(timers[i].elapsed);
        if (timers[i].once) {
            kill(timers[i]);
        } else {
            timers[i].elapsed = timers[i].interval > 0
                                    ? std::max(0.0, timers[i].elapsed - timers[i].interval)
                                    : 0.0;
        }
        // Moved out for the call, not copied: the callback may schedule more, which can move the
        // vector under it. Indexes hold while updating, so a repeating timer gets it back after.
        std::function<void(float)> fn = std::move(timers[i].fn);
        node->retain();
        fn(elapsed);
        node->release();
        if (timers[i].alive) timers[i].fn = std::move(fn);
    }
    if (outer) {
        updating = false;
        compact();
    }
}

void Scheduler::compact() {
    if (!deadEntries) return;
    deadEntries = false;
    std::erase_if(updates, [](const UpdateEntry& e) { return !e.alive; });
    for (std::size_t i = 0; i < updates.size(); ++i)
        updates[i].node->updateSlot = i;
    std::erase_if(timers, [](const Timer& t) { return !t.alive; });
}

} // namespace engine
