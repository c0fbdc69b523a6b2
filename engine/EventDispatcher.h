#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Node;

// Began decides whether the listener claims the touch; only claiming listeners hear moved, ended
// and cancelled. A swallowing listener that claims hides the touch from the listeners below it.
class EventListenerTouchOneByOne : public Ref {
public:
    static EventListenerTouchOneByOne* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool s) { swallow = s; }
    bool isSwallowTouches() const { return swallow; }
    void setEnabled(bool e) { enabled = e; }
    bool isEnabled() const { return enabled; }

private:
    friend class EventDispatcher;
    bool swallow = false;
    bool enabled = true;
};

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// Delivers one touch at a time to listeners bound to running nodes, topmost drawn node first.
// A second finger while one is down is ignored.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeListenersForNode(const Node* node);
    void removeAllListeners();

    // Entry for the platform layer: a touch event at a point in design coordinates.
    void dispatchTouch(TouchPhase phase, Vec2 designPoint, int touchId = 0);
    bool isTouchActive() const { return touchActive; }
    // Hears every touch that reaches dispatchTouch, before any listener does (a recording of the
    // run keeps them); one observer, none by default.
    using TouchObserver = std::function<void(TouchPhase phase, Vec2 designPoint, int touchId)>;
    void setTouchObserver(TouchObserver observer) { touchObserver = std::move(observer); }

private:
    struct Binding {
        EventListenerTouchOneByOne* listener;
        Node* node;
    };
    struct Ranked {
        Binding binding;
        std::ptrdiff_t rank;
    };
    // Fills dispatchOrder with the live listeners, topmost drawn node first.
    void orderForDispatch();
    bool bound(const EventListenerTouchOneByOne* listener) const;

    std::vector<Binding> bindings;
    TouchObserver touchObserver;
    std::vector<EventListenerTouchOneByOne*> claimed;
    // Kept between touches so that a tap allocates nothing.
    std::vector<Node*> nodeOrder;
    std::vector<Ranked> dispatchOrder;
    std::vector<EventListenerTouchOneByOne*> phaseTargets;
    bool delivering = false;
    Touch touch;
    bool touchActive = false;
};

} // namespace engine
