#include "engine/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount > 0);
    ++referenceCount;
}

void Ref::release() {
    assert(referenceCount > 0);
    if (--referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // The outer drain reaches whatever a destructor hands over meanwhile.
    if (draining) return;
    draining = true;
    // By index: a release may autorelease further objects (children handed back), which land at
    // the end and go in this same drain. Clearing keeps the room for the next frame's objects.
    while (released < objects.size())
        objects[released++]->release();
    objects.clear();
    released = 0;
    draining = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects.begin() + std::ptrdiff_t(released), objects.end(), object) !=
           objects.end();
}

} // namespace engine
