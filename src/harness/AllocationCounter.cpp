#include "harness/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define PURRZAP_COUNT_BY_HOOK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PURRZAP_COUNT_BY_HOOK 1
#endif
#endif

#if defined(PURRZAP_COUNT_BY_HOOK)
// The sanitizer runtime's own entry (its header does not come with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*,
                                                                              std::size_t),
                                                         void (*onRelease)(const volatile void*));
#elif defined(__GLIBC__)
#define PURRZAP_COUNT_BY_WRAPPING 1
#else
#include <algorithm>
#include <new>
#endif

namespace {

// Relaxed: the count is read between frames on the game's thread; other threads only add.
std::atomic<uint64_t> allocations{0};

void counted() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

namespace AllocationCounter {

uint64_t count() {
    return allocations.load(std::memory_order_relaxed);
}

bool countsEveryAllocation() {
#if defined(PURRZAP_COUNT_BY_HOOK) || defined(PURRZAP_COUNT_BY_WRAPPING)
    return true;
#else
    return false;
#endif
}

} // namespace AllocationCounter

#if defined(PURRZAP_COUNT_BY_HOOK)

// The sanitizer's allocator serves malloc and new alike and tells its hook of each.
namespace {
void onAllocation(const volatile void*, std::size_t) {
    counted();
}
void onRelease(const volatile void*) {}
[[maybe_unused]] const int hooked =
    __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);
} // namespace

#elif defined(PURRZAP_COUNT_BY_WRAPPING)

// The program's own malloc family, counting, in front of the C library's: every library the
// program loads finds these first, and operator new is built on them. glibc allows this, and its
// __libc_* entries are the allocator underneath, so memory from either side may be freed by the
// other.
extern "C" {
void* __libc_malloc(std::size_t size);
void __libc_free(void* p);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);

void* malloc(std::size_t size) noexcept {
    counted();
    return __libc_malloc(size);
}

void free(void* p) noexcept {
    __libc_free(p);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    counted();
    return __libc_calloc(count, size);
}

// Growing or shrinking in place may still have to move: every call that keeps memory counts.
void* realloc(void* p, std::size_t size) noexcept {
    if (size != 0 || p == nullptr) counted();
    return __libc_realloc(p, size);
}

void* reallocarray(void* p, std::size_t count, std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(p, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    counted();
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    counted();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(std::size_t size) noexcept {
    counted();
    return __libc_valloc(size);
}

void* pvalloc(std::size_t size) noexcept {
    counted();
    return __libc_pvalloc(size);
}
}

#else

// Only operator new can be replaced here.
namespace {

void* allocate(std::size_t size) noexcept {
    counted();
    return std::malloc(size == 0 ? 1 : size);
}

void* allocate(std::size_t size, std::align_val_t align) noexcept {
    counted();
    void* p = nullptr;
    std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    return posix_memalign(&p, alignment, size == 0 ? 1 : size) == 0 ? p : nullptr;
}

void* allocateOrThrow(std::size_t size) {
    if (void* p = allocate(size)) return p;
    throw std::bad_alloc();
}

void* allocateOrThrow(std::size_t size, std::align_val_t align) {
    if (void* p = allocate(size, align)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocateOrThrow(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return allocate(size, align);
}

void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}

#endif
