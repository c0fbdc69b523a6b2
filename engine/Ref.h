#pragma once

#include <vector>

namespace engine {

// Intrusive reference count. A fresh object holds one reference owned by whoever called `new`;
// factories hand that reference to the autorelease pool, so an object nobody retains by the end
// of the frame is deleted then.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount; }

protected:
    Ref() = default;

private:
    unsigned referenceCount = 1;
};

// Objects handed over by `autorelease`; released in one go when the frame ends.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object) { objects.push_back(object); }
    // Releases everything added so far, including what the releases themselves add.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects.size() - released; }

private:
    std::vector<Ref*> objects;
    // During a drain, how many of `objects` have been released already.
    std::size_t released = 0;
    bool draining = false;
};

// Allocates T, runs its init(args...), and returns it autoreleased; nullptr when init fails.
template <typename T, typename... Args> T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
