/*
 * Unpacks a whole in-memory stream in one call by running zlib's inflate in a loop over an output
 * buffer that grows up to the caller's cap. Only a stream that reaches its own end marker gives a
 * result.
 */
#include "engine/base/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace engine {

std::optional<std::vector<uint8_t>> inflateAuto(const uint8_t* data, size_t size,
                                                size_t maxOutput) {
    // avail_in is a uInt, so a longer input could not be passed in one piece.
    if (data == nullptr || size == 0 || size > UINT_MAX) {
        return std::nullopt;
    }
    z_stream stream{};
    // 15 window bits, +32: detect a gzip or zlib header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);

    std::vector<uint8_t> out;
    size_t produced = 0;
    int status = Z_OK;
    // Input that ends early makes inflate return Z_BUF_ERROR, which also leaves the loop.
    while (status == Z_OK) {
        if (produced == out.size()) {
            if (out.size() >= maxOutput) {
                break;
            }
            // For 1000 input bytes the buffer goes 4096, 8192, 16384 and so on, clipped to
            // maxOutput.
            const size_t grown =
                std::min(maxOutput, std::max<size_t>({4096, size * 4, out.size() * 2}));
            // Exactly this much: resize alone may take up to twice the cap.
            out.reserve(grown);
            out.resize(grown);
        }
        const size_t room = std::min<size_t>(out.size() - produced, UINT_MAX);
        stream.next_out = out.data() + produced;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        return std::nullopt;
    }
    out.resize(produced);
    return out;
}

}  // namespace engine
