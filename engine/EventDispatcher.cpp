#include "engine/EventDispatcher.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return createAutoreleased<EventListenerTouchOneByOne>();
}

EventDispatcher::~EventDispatcher() { removeAllListeners(); }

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
    while (!bindings.empty()) removeEventListener(bindings.back().listener);
}

namespace {
// Pre-order position of every node in draw order: later means drawn on top.
void drawOrder(Node* node, std::vector<Node*>& out) {
    std::size_t i = 0;
    const auto& kids = node->getChildren();
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], out);
    out.push_back(node);
    for (; i < kids.size(); ++i) drawOrder(kids[i], out);
}
} // namespace

std::vector<EventDispatcher::Binding> EventDispatcher::orderedForDispatch() const {
    std::vector<Binding> live;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene == nullptr) return live;
    std::vector<Node*> order;
    drawOrder(scene, order);
    for (const Binding& b : bindings)
        if (b.node->isRunning() && b.listener->enabled) live.push_back(b);
    auto rank = [&order](const Node* n) {
        return std::find(order.begin(), order.end(), n) - order.begin();
    };
    // Topmost first; listeners of one node in the order they were added.
    std::stable_sort(live.begin(), live.end(), [&](const Binding& x, const Binding& y) {
        return rank(x.node) > rank(y.node);
    });
    return live;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Vec2 at, int touchId) {
    Event event;
    if (phase == TouchPhase::BEGAN) {
        if (touchActive) return;
        touchActive = true;
        touch.begin(touchId, at);
        claimed.clear();
        for (const Binding& b : orderedForDispatch()) {
            EventListenerTouchOneByOne* l = b.listener;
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
    std::vector<EventListenerTouchOneByOne*> targets = claimed;
    for (EventListenerTouchOneByOne* l : targets) {
        if (std::find(claimed.begin(), claimed.end(), l) == claimed.end()) continue;
        l->retain();
        if (phase == TouchPhase::MOVED && l->onTouchMoved) l->onTouchMoved(&touch, &event);
        if (phase == TouchPhase::ENDED && l->onTouchEnded) l->onTouchEnded(&touch, &event);
        if (phase == TouchPhase::CANCELLED && l->onTouchCancelled)
            l->onTouchCancelled(&touch, &event);
        l->release();
    }
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        touchActive = false;
        claimed.clear();
    }
}

} // namespace engine
