#pragma once

#include "engine/Ref.h"

#include <utility>

// Keeps one reference on an engine object for as long as it is held, so an object a boss still
// points at (a car in its hands, a bag, its health bar's cluster of blasts) is never freed under
// it when the object takes itself out of the tree.
template <typename T> class Retained {
public:
    Retained() = default;
    explicit Retained(T* object) { reset(object); }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;
    ~Retained() { reset(); }

    void reset(T* object = nullptr) {
        if (object != nullptr) object->retain();
        if (held != nullptr) held->release();
        held = object;
    }
    T* get() const { return held; }
    T* operator->() const { return held; }
    explicit operator bool() const { return held != nullptr; }

private:
    T* held = nullptr;
};
