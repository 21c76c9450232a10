#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Default cap on the unpacked size, so a hostile stream cannot exhaust memory.
inline constexpr size_t kInflateMaxOutput = size_t{256} << 20;

// Unpacks a gzip or zlib stream (the header tells which). Empty when the data is damaged,
// truncated, or would unpack to more than maxOutput bytes.
std::optional<std::vector<uint8_t>> inflateAuto(const uint8_t* data, size_t size,
                                                size_t maxOutput = kInflateMaxOutput);

}  // namespace engine
