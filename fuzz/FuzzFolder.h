#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// One folder per fuzzing process, searched and writable, for the readers that take file names.
class FuzzFolder {
public:
    static const std::string& path();
    // Writes the bytes as NAME in the folder and returns its full path.
    static std::string write(const std::string& name, const uint8_t* data, size_t size);
};

}  // namespace fuzz
