// Image::encodePng, kept apart from decoding. Screenshots are written while the game runs, so
// speed comes before size: rows go unfiltered to libdeflate's fastest level, which on the game's
// frames (flat areas, few colours) is both quicker and smaller than zlib's fastest with filters.
#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kFilterNone = 0;
constexpr size_t kChunkHeader = 8;  // length, type

void putWord(std::vector<uint8_t>& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                           static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
}

void setWord(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v >> 24);
    at[1] = static_cast<uint8_t>(v >> 16);
    at[2] = static_cast<uint8_t>(v >> 8);
    at[3] = static_cast<uint8_t>(v);
}

// Opens a chunk: its length is filled in by closeChunk once the data behind it is written.
size_t openChunk(std::vector<uint8_t>& out, const char (&type)[5]) {
    const size_t start = out.size();
    putWord(out, 0);
    out.insert(out.end(), type, type + 4);
    return start;
}

// False when the data is longer than a chunk may be.
bool closeChunk(std::vector<uint8_t>& out, size_t start) {
    const size_t length = out.size() - start - kChunkHeader;
    if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        return false;
    }
    setWord(out.data() + start, static_cast<uint32_t>(length));
    putWord(out, libdeflate_crc32(0, out.data() + start + 4, length + 4));
    return true;
}

// Image files hold straight alpha; the frame holds premultiplied colours.
void straightRow(const uint8_t* premultiplied, uint8_t* straight, size_t bytes) {
    // The frame's rows are nearly always opaque all along, which a copy handles.
    uint32_t alphas = 0xFF000000;
    for (size_t i = 0; i < bytes; i += 4) {
        uint32_t p;
        std::memcpy(&p, premultiplied + i, 4);
        alphas &= p;
    }
    if (alphas == 0xFF000000) {
        std::memcpy(straight, premultiplied, bytes);
        return;
    }
    for (size_t i = 0; i < bytes; i += 4) {
        const uint8_t a = premultiplied[i + 3];
        if (a == 255) {
            std::memcpy(straight + i, premultiplied + i, 4);
            continue;
        }
        for (size_t k = 0; k < 3; ++k) {
            const uint8_t c = premultiplied[i + k];
            straight[i + k] =
                a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (c * 255 + a / 2) / a));
        }
        straight[i + 3] = a;
    }
}

// What one encoding works in, kept by each thread that encodes: taken afresh for every
// screenshot, its pages cost as much again as the compression.
struct Scratch {
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> compressor{
        libdeflate_alloc_compressor(1), libdeflate_free_compressor};
    std::vector<uint8_t> raw, packed;
};

}  // namespace

std::vector<uint8_t> Image::encodePng() const {
    std::vector<uint8_t> png;
    if (empty()) {
        return png;
    }
    const size_t rowBytes = static_cast<size_t>(width_) * 4;
    png.insert(png.end(), kSignature.begin(), kSignature.end());

    const size_t header = openChunk(png, "IHDR");
    putWord(png, static_cast<uint32_t>(width_));
    putWord(png, static_cast<uint32_t>(height_));
    // 8 bits a channel, RGBA, deflate, adaptive filtering, not interlaced.
    png.insert(png.end(), {8, 6, 0, 0, 0});
    closeChunk(png, header);

    thread_local Scratch scratch;
    if (!scratch.compressor) {
        return {};
    }
    // The zlib stream of the rows, each behind its filter byte.
    scratch.raw.resize((rowBytes + 1) * static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        uint8_t* row = &scratch.raw[y * (rowBytes + 1)];
        row[0] = kFilterNone;
        straightRow(&pixels_[y * rowBytes], row + 1, rowBytes);
    }
    scratch.packed.resize(
        libdeflate_zlib_compress_bound(scratch.compressor.get(), scratch.raw.size()));
    const size_t packedBytes =
        libdeflate_zlib_compress(scratch.compressor.get(), scratch.raw.data(), scratch.raw.size(),
                                 scratch.packed.data(), scratch.packed.size());
    if (packedBytes == 0) {
        return {};
    }
    const size_t data = openChunk(png, "IDAT");
    png.insert(png.end(), scratch.packed.begin(), scratch.packed.begin() + packedBytes);
    if (!closeChunk(png, data)) {
        return {};
    }
    closeChunk(png, openChunk(png, "IEND"));
    return png;
}

}  // namespace engine
