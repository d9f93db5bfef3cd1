#include "allocation_limit.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <new>

// In a file of their own, so that the compiler never inlines a replacement where it would take its
// free() for a mismatched deallocation.
namespace {

constexpr long kNoLimit = std::numeric_limits<long>::max();
std::atomic<long> allocationsLeft{kNoLimit};

bool AllocationRefused() {
    return allocationsLeft.fetch_sub(1, std::memory_order_relaxed) <= 0;
}

void* Allocate(std::size_t size, std::size_t alignment) {
    if (AllocationRefused())
        return nullptr;
    if (alignment <= alignof(std::max_align_t))
        return std::malloc(size == 0 ? 1 : size);
    return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
    if (void* p = Allocate(size, alignment))
        return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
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

// The engine's C allocations count too (the test is linked with --wrap=calloc), so that one that
// ends the process on failure ends the child.
extern "C" void* __real_calloc(std::size_t count, std::size_t size);
extern "C" void* __wrap_calloc(std::size_t count, std::size_t size) {
    return AllocationRefused() ? nullptr : __real_calloc(count, size);
}

void LimitAllocations(long allowed) {
    allocationsLeft.store(allowed);
}

void LiftAllocationLimit() {
    allocationsLeft.store(kNoLimit);
}
