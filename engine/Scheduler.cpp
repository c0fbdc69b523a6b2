#include "engine/Scheduler.h"

#include "engine/Node.h"

#include <algorithm>

namespace engine {

namespace {
// Adding up 1/60 a few hundred times must still reach a whole number of seconds on the frame
// where it is due (scheduleOnce(3.0) fires on frame 180, not 181).
constexpr double timerEpsilon = 1e-6;
} // namespace

void Scheduler::scheduleUpdate(Node* node) {
    if (isUpdateScheduled(node)) return;
    updates.push_back({node, true});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (UpdateEntry& e : updates)
        if (e.node == node) e.alive = false;
    if (!updating) compact();
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return std::any_of(updates.begin(), updates.end(),
                       [node](const UpdateEntry& e) { return e.alive && e.node == node; });
}

void Scheduler::schedule(Node* node, std::function<void(float)> fn, float interval, bool once,
                         const std::string& key) {
    unschedule(node, key);
    timers.push_back({node, std::move(fn), interval, 0.0, once, true, key});
}

void Scheduler::unschedule(const Node* node, const std::string& key) {
    for (Timer& t : timers)
        if (t.alive && t.node == node && t.key == key) t.alive = false;
    if (!updating) compact();
}

bool Scheduler::isScheduled(const Node* node, const std::string& key) const {
    return std::any_of(timers.begin(), timers.end(), [&](const Timer& t) {
        return t.alive && t.node == node && t.key == key;
    });
}

void Scheduler::unscheduleAll(const Node* node) {
    for (UpdateEntry& e : updates)
        if (e.node == node) e.alive = false;
    for (Timer& t : timers)
        if (t.node == node) t.alive = false;
    if (!updating) compact();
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
            timers[i].alive = false;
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
    std::erase_if(updates, [](const UpdateEntry& e) { return !e.alive; });
    std::erase_if(timers, [](const Timer& t) { return !t.alive; });
}

} // namespace engine
