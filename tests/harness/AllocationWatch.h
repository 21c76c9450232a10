#pragma once

#include <cstddef>

namespace harness {

// The largest single heap request made while a watch lives, from any code in the process
// (libpng and the standard library included): the test binary's malloc, calloc and realloc
// record the size and hand the call to the C library's allocator. Under the sanitizers, which
// bring their own allocator, nothing is recorded and `available()` is false.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    static bool available();
    size_t largest() const;
};

}  // namespace harness
