#pragma once

#include <array>
#include <memory>
#include <string>

namespace engine::skeleton {
class SkeletonData;
}  // namespace engine::skeleton

// Every skeleton made from a data file and an atlas file comes through here: the first creation
// of a run parses both files, later ones reuse the parsed data. The table is in memory; which
// names are in it is kept in the stored settings, which the launch clears.
class SkeletonDataCache {
public:
    // Makes the engine's creation from files go through the cache.
    static void install();

    // The data of `dataFile`, parsed on first use; null when a file cannot be read or parsed.
    static std::shared_ptr<engine::skeleton::SkeletonData> load(const std::string& dataFile,
                                                                const std::string& atlasFile,
                                                                float scale);

    static constexpr size_t kSlots = 200;

private:
    // Slot 0 is never used; slots are handed out from 1. The data holds copies of its atlas
    // regions, so the atlas itself need not be kept.
    static std::array<std::shared_ptr<engine::skeleton::SkeletonData>, kSlots> mydata;
};
