/*
 * Puts its own malloc, calloc and realloc in front of glibc's, so that request sizes can be noted
 * while a watch lives. The replacements and the watches share two atomics: the number of live
 * watches and the largest size seen.
 */
#include "tests/harness/AllocationWatch.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define DOCTOR_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define DOCTOR_OWN_ALLOCATOR 1
#endif

namespace harness {
namespace {

std::atomic<int> watching{0};
std::atomic<size_t> largestRequest{0};

#ifndef DOCTOR_OWN_ALLOCATOR
// Runs inside the allocator, so it must not allocate: that would call back into malloc.
void record(size_t size) {
    if (watching.load(std::memory_order_relaxed) == 0) {
        return;
    }
    size_t seen = largestRequest.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once this size is stored or another
    // thread has stored one at least as large.
    while (size > seen && !largestRequest.compare_exchange_weak(seen, size)) {
    }
}
#endif

}  // namespace

AllocationWatch::AllocationWatch() {
    // The maximum is shared, so a new watch also restarts it for a watch already alive.
    largestRequest = 0;
    ++watching;
}

AllocationWatch::~AllocationWatch() {
    --watching;
}

bool AllocationWatch::available() {
#ifdef DOCTOR_OWN_ALLOCATOR
    return false;
#else
    return true;
#endif
}

size_t AllocationWatch::largest() const {
    return largestRequest.load();
}

}  // namespace harness

#ifndef DOCTOR_OWN_ALLOCATOR
// glibc's own entry points, so these stand in front of the real allocator.
extern "C" {
void* __libc_malloc(size_t size) noexcept;
void* __libc_calloc(size_t count, size_t size) noexcept;
void* __libc_realloc(void* pointer, size_t size) noexcept;

void* malloc(size_t size) noexcept {
    harness::record(size);
    return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) noexcept {
    size_t total = 0;
    // An overflowing product is recorded as SIZE_MAX, so wraparound cannot make a huge request
    // look small.
    harness::record(__builtin_mul_overflow(count, size, &total) ? SIZE_MAX : total);
    return __libc_calloc(count, size);
}

void* realloc(void* pointer, size_t size) noexcept {
    harness::record(size);
    return __libc_realloc(pointer, size);
}
}
#endif
