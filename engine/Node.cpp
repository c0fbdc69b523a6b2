#include "engine/Node.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
uint64_t nextOrderOfArrival = 1;
constexpr std::size_t firstChildRoom = 4;
} // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::~Node() {
    for (Node* child : children) {
        child->parent = nullptr;
        child->release();
    }
    if (Director::hasInstance()) {
        Director::getInstance()->getScheduler()->unscheduleAll(this);
        Director::getInstance()->getEventDispatcher()->removeListenersForNode(this);
    }
}

void Node::setPosition(Vec2 p) {
    position = p;
    transformStale = true;
}
void Node::setAnchorPoint(Vec2 a) {
    anchorPoint = a;
    transformStale = true;
}
void Node::setContentSize(Size s) {
    contentSize = s;
    transformStale = true;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
}

void Node::addChild(Node* child) {
    addChild(child, child->localZOrder, child->tag);
}
void Node::addChild(Node* child, int z) {
    addChild(child, z, child->tag);
}

void Node::addChild(Node* child, int z, int t) {
    if (child == nullptr || child->parent != nullptr) return;
    child->retain();
    child->tag = t;
    child->parent = this;
    insertChild(child, z, false);
    if (running) child->onEnter();
}

void Node::insertChild(Node* child, int z, bool reordered) {
    child->localZOrder = z;
    child->orderOfArrival = nextOrderOfArrival++;
    // Newest last among equals: insert after every child with z <= the new one.
    // Most nodes that get a child get two or three (a cat's body and tap icon): one room for a
    // few, not a list regrown at the second child.
    if (children.capacity() == 0) children.reserve(firstChildRoom);
    auto at = std::upper_bound(children.begin(), children.end(), z,
                               [](int zz, const Node* n) { return zz < n->localZOrder; });
    children.insert(at, child);
    didPlaceChild(child, reordered);
}

std::vector<Node*>::iterator Node::findChild(const Node* child) {
    // The list is sorted by (z, arrival) and arrivals are unique, so the key finds the one place
    // the child can be without walking the list.
    if (child == nullptr || child->parent != this) return children.end();
    auto at = std::lower_bound(children.begin(), children.end(), child, drawsBefore);
    return at != children.end() && *at == child ? at : children.end();
}

void Node::reorderChild(Node* child, int z) {
    auto it = findChild(child);
    if (it == children.end()) return;
    willUnplaceChild(child, true);
    children.erase(it);
    insertChild(child, z, true);
}

void Node::didPlaceChild(Node*, bool) {}
void Node::willUnplaceChild(Node*, bool) {}

void Node::setLocalZOrder(int z) {
    if (parent != nullptr)
        parent->reorderChild(this, z);
    else
        localZOrder = z;
}

void Node::removeFromParentAndCleanup(bool cleanupToo) {
    if (parent != nullptr) parent->removeChild(this, cleanupToo);
}

void Node::removeChild(Node* child, bool cleanupToo) {
    auto it = findChild(child);
    if (it == children.end()) return;
    willUnplaceChild(child, false);
    children.erase(it);
    detachChild(child, cleanupToo);
}

void Node::detachChild(Node* child, bool cleanupToo) {
    if (child->running) child->onExit();
    if (cleanupToo) child->cleanup();
    child->parent = nullptr;
    // The parent's reference goes to the pool, so handlers that removed the node may still use it.
    child->autorelease();
}

void Node::removeChildByTag(int t, bool cleanupToo) {
    if (Node* child = getChildByTag(t)) removeChild(child, cleanupToo);
}

void Node::removeAllChildrenWithCleanup(bool cleanupToo) {
    for (Node* child : children)
        willUnplaceChild(child, false);
    std::vector<Node*> old;
    old.swap(children);
    for (Node* child : old)
        detachChild(child, cleanupToo);
    // Hand the list's room back for the next children, unless a handler has begun a new list.
    if (children.empty()) {
        old.clear();
        children.swap(old);
    }
}

Node* Node::getChildByTag(int t) const {
    for (Node* child : children)
        if (child->tag == t) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& n) const {
    for (Node* child : children)
        if (child->name == n) return child;
    return nullptr;
}

const AffineTransform& Node::getNodeToParentTransform() const {
    if (!transformStale) return toParent;
    transformStale = false;
    // translate(position) * rotate(clockwise) * scale * translate(-anchor)
    float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Vec2 ap = getAnchorPointInPoints();
    AffineTransform t;
    t.a = c * scaleX;
    t.b = -s * scaleX;
    t.c = s * scaleY;
    t.d = c * scaleY;
    t.tx = position.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position.y - (t.b * ap.x + t.d * ap.y);
    toParent = t;
    return toParent;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent; p != nullptr; p = p->parent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize.width, contentSize.height));
}

Vec2 Node::convertToNodeSpace(Vec2 p) const {
    return getWorldToNodeTransform().apply(p);
}
Vec2 Node::convertToWorldSpace(Vec2 p) const {
    return getNodeToWorldTransform().apply(p);
}
Vec2 Node::convertToNodeSpaceAR(Vec2 p) const {
    return convertToNodeSpace(p) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(Vec2 p) const {
    return convertToWorldSpace(p + getAnchorPointInPoints());
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

template <typename Visit, typename Needs> void Node::forEachChild(Visit visit, Needs needs) {
    // No copy of the list: a handler may add or remove children while this runs, so after each
    // call find the child's place again, or start over when it is gone. `needs` skips the
    // children already dealt with, so a restart calls nobody twice.
    for (std::size_t i = 0; i < children.size(); ++i) {
        Node* child = children[i];
        if (!needs(child)) continue;
        visit(child);
        if (i < children.size() && children[i] == child) continue;
        auto at = std::find(children.begin(), children.end(), child);
        i = at != children.end() ? std::size_t(at - children.begin()) : std::size_t(-1);
    }
}

void Node::onEnter() {
    running = true;
    forEachChild([](Node* child) { child->onEnter(); },
                 [](const Node* child) { return !child->running; });
}

void Node::onExit() {
    running = false;
    forEachChild([](Node* child) { child->onExit(); },
                 [](const Node* child) { return child->running; });
}

void Node::cleanup() {
    unscheduleAllCallbacks();
    Director::getInstance()->getEventDispatcher()->removeListenersForNode(this);
    // Cleaning up twice does no harm, so a restart may repeat children.
    forEachChild([](Node* child) { child->cleanup(); }, [](const Node*) { return true; });
}

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this);
}
void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}
void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, std::move(fn), interval, false, key);
}
void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    Director::getInstance()->getScheduler()->schedule(this, std::move(fn), delay, true, key);
}
void Node::unschedule(const std::string& key) {
    Director::getInstance()->getScheduler()->unschedule(this, key);
}
bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}
void Node::unscheduleAllCallbacks() {
    Director::getInstance()->getScheduler()->unscheduleAll(this);
}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible) return;
    AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder < 0; ++i)
        children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace engine
