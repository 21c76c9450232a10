// Picture decoding: any bytes give a picture within the limit or nothing.
#include <cstddef>
#include <cstdint>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = engine::Image::decode(data, size);
    if (image &&
        (image->width() > engine::Image::kMaxSide || image->height() > engine::Image::kMaxSide)) {
        __builtin_trap();
    }
    return 0;
}
