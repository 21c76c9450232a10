#pragma once

#include <cstddef>

namespace engine {

// Asks memory for the first `bytes` of an object ahead of its use: a hint, it reads nothing.
inline void prefetchMemory(const void* object, size_t bytes) {
    constexpr size_t kCacheLine = 64;
    const char* start = static_cast<const char*>(object);
    for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
        __builtin_prefetch(start + offset);
    }
}

}  // namespace engine
