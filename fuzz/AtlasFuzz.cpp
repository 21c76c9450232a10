// Text atlases: any text gives pages and regions, never a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::skeleton::Atlas atlas =
        engine::skeleton::Atlas::parse(std::string(reinterpret_cast<const char*>(data), size));
    for (const engine::skeleton::AtlasRegion& region : atlas.getRegions()) {
        atlas.findRegion(region.name);
    }
    return 0;
}
