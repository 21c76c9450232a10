/*
 * Turns one animation's JSON into timelines bound to bone and slot indices. read() resolves each
 * name, then passes its entry to the bone or slot reader, which picks a timeline by type; both
 * rely on readKeys for times and curves while a callback collects the values alongside. The
 * `where` text grows on the way down, so an error can name the animation, the bone or slot and the
 * type. Unknown bone and slot names throw, but unknown timeline types are skipped.
 */
#include "engine/skeleton/AnimationJson.h"

#include <memory>
#include <vector>

#include "engine/skeleton/AttachmentTimeline.h"
#include "engine/skeleton/ColorTimeline.h"
#include "engine/skeleton/RotateTimeline.h"
#include "engine/skeleton/ScaleTimeline.h"
#include "engine/skeleton/TranslateTimeline.h"

namespace engine::skeleton {

namespace {

using Timelines = std::vector<std::unique_ptr<Timeline>>;

// Reads the key times and curves, handing each key object to `readValue`.
template <class ReadValue>
Keyframes readKeys(const Json& keys, const std::string& where, ReadValue readValue) {
    if (!keys.is_array()) {
        throw JsonFormatError(where + " is not an array of keys");
    }
    Keyframes frames;
    // Starting at 0 also rejects a negative first time. Times 0, 0.5, 0.5 pass, as equal
    // neighbours are allowed; 0.5 followed by 0.2 throws.
    float previous = 0;
    for (const Json& key : keys) {
        json::expectObject(key, where + " key");
        float time = json::number(key, "time", 0, where);
        if (time < previous) {
            throw JsonFormatError(where + ": key times must not go down or below 0");
        }
        previous = time;
        auto curve = key.find("curve");
        // Only the string "stepped" is recognised; a missing curve or one in another form counts
        // as not stepped.
        frames.add(time, curve != key.end() && curve->is_string() && *curve == "stepped");
        // Called once per key, in order, so the caller's value lists stay as long as the frames
        // and share their indices.
        readValue(key);
    }
    return frames;
}

void readBoneTimelines(const Json& timelines, int boneIndex, const std::string& where, float scale,
                       Timelines& out) {
    json::expectObject(timelines, where);
    for (const auto& [type, keys] : timelines.items()) {
        std::string at = where + " " + type;
        if (type == "rotate") {
            std::vector<float> angles;
            Keyframes frames = readKeys(keys, at, [&](const Json& key) {
                angles.push_back(json::number(key, "angle", 0, at));
            });
            // An empty key array is accepted but makes no timeline, so Animation does not ask a
            // timeline without keys for its last key time.
            if (frames.size() > 0) {
                out.push_back(std::make_unique<RotateTimeline>(boneIndex, std::move(frames),
                                                               std::move(angles)));
            }
        } else if (type == "translate" || type == "scale") {
            bool translate = type == "translate";
            // A key that leaves out x or y means no change: 0 for an offset, 1 for a size factor.
            float fallback = translate ? 0.0f : 1.0f;
            // Only translations are lengths in file units. With scale 0.5 a translate x of 20
            // becomes 10, while a scale x of 2 stays 2.
            float factor = translate ? scale : 1.0f;
            std::vector<float> xs, ys;
            Keyframes frames = readKeys(keys, at, [&](const Json& key) {
                xs.push_back(json::number(key, "x", fallback, at) * factor);
                ys.push_back(json::number(key, "y", fallback, at) * factor);
            });
            if (frames.size() == 0) {
                continue;
            }
            if (translate) {
                out.push_back(std::make_unique<TranslateTimeline>(boneIndex, std::move(frames),
                                                                  std::move(xs), std::move(ys)));
            } else {
                out.push_back(std::make_unique<ScaleTimeline>(boneIndex, std::move(frames),
                                                              std::move(xs), std::move(ys)));
            }
        }
    }
}

// Slot values carry no lengths, so this reader takes no scale.
void readSlotTimelines(const Json& timelines, int slotIndex, const std::string& where,
                       Timelines& out) {
    json::expectObject(timelines, where);
    for (const auto& [type, keys] : timelines.items()) {
        std::string at = where + " " + type;
        if (type == "attachment") {
            std::vector<std::string> names;
            Keyframes frames = readKeys(keys, at, [&](const Json& key) {
                names.push_back(json::optionalString(key, "name", "", at));
            });
            if (frames.size() > 0) {
                out.push_back(std::make_unique<AttachmentTimeline>(slotIndex, std::move(frames),
                                                                   std::move(names)));
            }
        } else if (type == "color") {
            std::vector<Color4F> colors;
            Keyframes frames = readKeys(keys, at, [&](const Json& key) {
                colors.push_back(json::color(key, "color", at));
            });
            if (frames.size() > 0) {
                out.push_back(std::make_unique<ColorTimeline>(slotIndex, std::move(frames),
                                                              std::move(colors)));
            }
        }
    }
}

}  // namespace

Animation AnimationJson::read(const std::string& name, const Json& animation,
                              const SkeletonData& data, float scale) {
    std::string where = "animation " + json::quoted(name);
    json::expectObject(animation, where);
    Timelines timelines;
    // A null result skips the section, so an animation may have bones, slots, both or neither.
    if (const Json* bones = json::member(animation, "bones", Json::value_t::object, where)) {
        for (const auto& [boneName, boneTimelines] : bones->items()) {
            int index = data.findBoneIndex(boneName);
            // A negative index means the skeleton has no such bone; throwing here keeps it out of
            // the timelines.
            if (index < 0) {
                throw JsonFormatError(where + ": no bone " + json::quoted(boneName));
            }
            readBoneTimelines(boneTimelines, index, where + " bone " + json::quoted(boneName),
                              scale, timelines);
        }
    }
    if (const Json* slots = json::member(animation, "slots", Json::value_t::object, where)) {
        for (const auto& [slotName, slotTimelines] : slots->items()) {
            int index = data.findSlotIndex(slotName);
            if (index < 0) {
                throw JsonFormatError(where + ": no slot " + json::quoted(slotName));
            }
            readSlotTimelines(slotTimelines, index, where + " slot " + json::quoted(slotName),
                              timelines);
        }
    }
    // Bone timelines come before slot timelines, and Animation applies them in that order.
    return Animation(name, std::move(timelines));
}

}  // namespace engine::skeleton
