#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Touch;

// A scene-graph node. y grows upwards, the origin is the lower-left corner, rotation is in degrees
// and positive turns clockwise on screen. Children are kept in draw order: by local z-order, then
// by the order in which they were added (or last reordered).
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    // Use the factories; constructors are public only so they can allocate.
    Node() = default;
    ~Node() override;

    virtual bool init() { return true; }

    // Placement.
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position; }
    void setPositionX(float x) { setPosition(Vec2(x, position.y)); }
    void setPositionY(float y) { setPosition(Vec2(position.x, y)); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    virtual void setAnchorPoint(Vec2 anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(Size size);
    const Size& getContentSize() const { return contentSize; }
    void setScale(float s) {
        setScaleX(s);
        setScaleY(s);
    }
    void setScale(float sx, float sy) {
        setScaleX(sx);
        setScaleY(sy);
    }
    virtual void setScaleX(float s) {
        scaleX = s;
        transformStale = true;
    }
    virtual void setScaleY(float s) {
        scaleY = s;
        transformStale = true;
    }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    float getScale() const { return scaleX; }
    void setRotation(float degrees) {
        rotation = degrees;
        transformStale = true;
    }
    float getRotation() const { return rotation; }

    // Look.
    void setVisible(bool v) { visible = v; }
    bool isVisible() const { return visible; }
    virtual void setColor(const Color3B& c) { color = c; }
    const Color3B& getColor() const { return color; }
    virtual void setOpacity(uint8_t o) { opacity = o; }
    uint8_t getOpacity() const { return opacity; }

    // Identity.
    void setTag(int t) { tag = t; }
    int getTag() const { return tag; }
    void setName(const std::string& n) { name = n; }
    const std::string& getName() const { return name; }

    // Children.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Leaves the parent; with cleanup the node's (and its subtree's) callbacks are removed too.
    // The node stays alive until the frame ends even if the parent held the last reference.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children; }
    // Whether `a` comes before `b` in their parent's draw order (lower z, then added earlier).
    static bool drawsBefore(const Node* a, const Node* b) {
        return a->localZOrder != b->localZOrder ? a->localZOrder < b->localZOrder
                                                : a->orderOfArrival < b->orderOfArrival;
    }
    std::size_t getChildrenCount() const { return children.size(); }
    Node* getParent() const { return parent; }

    // Geometry. The bounding box is the content rectangle in the parent's space.
    Rect getBoundingBox() const;
    // Worked out again only after the placement changed: most nodes hold still most frames.
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Life in a running scene. Callbacks only run while the node is running.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running; }
    // Removes this node's and its subtree's callbacks and touch listeners.
    virtual void cleanup();

    // Per-frame and timed callbacks.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Calls fn every `interval` seconds (0: every frame) until unscheduled.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Drawing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    // A child has just taken its place in the child list: added, or moved there by a reorder.
    virtual void didPlaceChild(Node* child, bool reordered);
    // A child is about to leave its place in the child list: removed, or moved by a reorder.
    virtual void willUnplaceChild(Node* child, bool reordering);

private:
    void insertChild(Node* child, int z, bool reordered);
    // The child's place in the list, found by its draw-order key; end() if it is not ours.
    std::vector<Node*>::iterator findChild(const Node* child);
    void detachChild(Node* child, bool cleanup);
    template <typename Visit, typename Needs> void forEachChild(Visit visit, Needs needs);

    Vec2 position;
    Vec2 anchorPoint;
    mutable AffineTransform toParent;
    mutable bool transformStale = true;
    Size contentSize;
    float scaleX = 1;
    float scaleY = 1;
    float rotation = 0;
    bool visible = true;
    bool running = false;
    Color3B color;
    uint8_t opacity = 255;
    int tag = INVALID_TAG;
    int localZOrder = 0;
    uint64_t orderOfArrival = 0;
    std::string name;
    Node* parent = nullptr;
    std::vector<Node*> children;

    // The scheduler's bookkeeping, so that it never searches its lists for a node.
    friend class Scheduler;
    static constexpr std::size_t noUpdateSlot = SIZE_MAX;
    mutable std::size_t updateSlot = noUpdateSlot;
    mutable int liveTimers = 0;
};

} // namespace engine
