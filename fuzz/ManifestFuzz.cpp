// The picture manifest: any text gives sizes within the picture limit.
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/sprites/AssetManifest.h"
#include "fuzz/FuzzFolder.h"

// Stores the input as the manifest, resets the manifest object and asks for one picture's size. A
// side above the limit traps, which the fuzzer reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzFolder::write("manifest.txt", data, size);
    engine::AssetManifest& manifest = engine::AssetManifest::getInstance();
    manifest.reset();
    const engine::Size size0 = manifest.pictureSize("a.png");
    if (size0.width > engine::Image::kMaxSide || size0.height > engine::Image::kMaxSide) {
        __builtin_trap();
    }
    // Keeps log lines from piling up over many inputs.
    engine::Log::clear();
    return 0;
}
