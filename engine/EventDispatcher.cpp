#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

namespace {
// Room for a busy scene (a wave with every cat, shot and HUD piece on), taken once so that even
// the first tap allocates nothing.
constexpr std::size_t nodeRoom = 1024;
constexpr std::size_t listenerRoom = 64;
} // namespace

EventDispatcher::EventDispatcher() {
    claimed.reserve(listenerRoom);
    nodeOrder.reserve(nodeRoom);
    dispatchOrder.reserve(listenerRoom);
    phaseTargets.reserve(listenerRoom);
}

EventDispatcher::~EventDispatcher() {
    removeAllListeners();
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (listener == nullptr || node == nullptr || bound(listener)) return;
    listener->retain();
    bindings.push_back({listener, node});
}

bool EventDispatcher::bound(const EventListenerTouchOneByOne* listener) const {
    return std::any_of(bindings.begin(), bindings.end(),
                       [listener](const Binding& b) { return b.listener == listener; });
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    auto it = std::find_if(bindings.begin(), bindings.end(),
                           [listener](const Binding& b) { return b.listener == listener; });
    if (it == bindings.end()) return;
    bindings.erase(it);
    std::erase(claimed, listener);
    listener->autorelease();
}

void EventDispatcher::removeListenersForNode(const Node* node) {
    // Every removed node comes through here; backwards, so each removal leaves the rest in place.
    for (std::size_t i = bindings.size(); i-- > 0;)
        if (bindings[i].node == node) removeEventListener(bindings[i].listener);
}

void EventDispatcher::removeAllListeners() {
    while (!bindings.empty())
        removeEventListener(bindings.back().listener);
}

namespace {
// Pre-order position of every node in draw order: later means drawn on top.
void drawOrder(Node* node, std::vector<Node*>& out) {
    std::size_t i = 0;
    const auto& kids = node->getChildren();
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i)
        drawOrder(kids[i], out);
    out.push_back(node);
    for (; i < kids.size(); ++i)
        drawOrder(kids[i], out);
}
} // namespace

void EventDispatcher::orderForDispatch() {
    dispatchOrder.clear();
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    nodeOrder.clear();
    drawOrder(scene, nodeOrder);
    for (const Binding& b : bindings) {
        if (!b.node->isRunning() || !b.listener->enabled) continue;
        auto rank = std::find(nodeOrder.begin(), nodeOrder.end(), b.node) - nodeOrder.begin();
        dispatchOrder.push_back({b, rank});
    }
    // Topmost first; listeners of one node in the order they were added. An insertion sort keeps
    // equals in order without the scratch buffer a stable sort takes.
    for (std::size_t i = 1; i < dispatchOrder.size(); ++i) {
        Ranked moving = dispatchOrder[i];
        std::size_t j = i;
        for (; j > 0 && dispatchOrder[j - 1].rank < moving.rank; --j)
            dispatchOrder[j] = dispatchOrder[j - 1];
        dispatchOrder[j] = moving;
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 at, int touchId) {
    if (touchObserver) touchObserver(phase, at, touchId);
    Event event;
    if (phase == TouchPhase::BEGAN) {
        if (touchActive) return;
        touchActive = true;
        touch.begin(touchId, at);
        claimed.clear();
        orderForDispatch();
        // A handler may unbind listeners meanwhile; they stay alive until the frame ends.
        for (std::size_t i = 0; i < dispatchOrder.size(); ++i) {
            EventListenerTouchOneByOne* l = dispatchOrder[i].binding.listener;
            if (!bound(l) || !l->onTouchBegan) continue;
            l->retain();
            bool claims = l->onTouchBegan(&touch, &event);
            if (claims && bound(l)) claimed.push_back(l);
            bool stop = claims && l->swallow;
            l->release();
            if (stop) break;
        }
        return;
    }
    if (!touchActive || touchId != touch.getID()) return;
    touch.moveTo(at);
    // The claimed list may change under the handlers; a handler that sends a touch phase of its
    // own gets a list of its own.
    std::vector<EventListenerTouchOneByOne*> nested;
    std::vector<EventListenerTouchOneByOne*>& targets = delivering ? nested : phaseTargets;
    targets.assign(claimed.begin(), claimed.end());
    bool outer = !delivering;
    delivering = true;
    for (EventListenerTouchOneByOne* l : targets) {
        if (std::find(claimed.begin(), claimed.end(), l) == claimed.end()) continue;
        l->retain();
        if (phase == TouchPhase::MOVED && l->onTouchMoved) l->onTouchMoved(&touch, &event);
        if (phase == TouchPhase::ENDED && l->onTouchEnded) l->onTouchEnded(&touch, &event);
        if (phase == TouchPhase::CANCELLED && l->onTouchCancelled)
            l->onTouchCancelled(&touch, &event);
        l->release();
    }
    if (outer) delivering = false;
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        touchActive = false;
        claimed.clear();
    }
}

} // namespace engine
