// Skeleton files against the home cat's atlas: read, pose, play every animation.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {

// Parsed on the first call and then shared, since the atlas does not depend on the input. If the
// file cannot be opened, the parser is given an empty text.
const engine::skeleton::Atlas& catAtlas() {
    static const engine::skeleton::Atlas atlas = [] {
        std::ifstream in(DOCTOR_ASSETS_DIR "/Ulm/Cat.atlas");
        std::stringstream text;
        text << in.rdbuf();
        return engine::skeleton::Atlas::parse(text.str());
    }();
    return atlas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::skeleton::SkeletonJson reader;
    const auto skeletonData = reader.readSkeletonData(
        std::string(reinterpret_cast<const char*>(data), size), &catAtlas());
    // Text the reader rejects is a normal result and ends the run.
    if (!skeletonData) {
        return 0;
    }
    engine::skeleton::Skeleton skeleton(skeletonData);
    skeleton.setToSetupPose();
    skeleton.updateWorldTransform();
    for (const engine::skeleton::Animation& animation : skeletonData->getAnimations()) {
        // Samples the start, two fixed times and a point just past the end: 2.1 for a 2 second
        // animation. The pose is not reset in between, so later samples start from what earlier
        // ones left.
        for (double t : {0.0, 0.5, 1.0, static_cast<double>(animation.getDuration()) + 0.1}) {
            animation.apply(skeleton, 0.0, t, true, 1.0f);
            skeleton.updateWorldTransform();
        }
    }
    return 0;
}
