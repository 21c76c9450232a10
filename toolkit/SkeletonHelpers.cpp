/*
 * Looks up slots, animations and bones of a skeleton by name, to change slot visibility, answer
 * questions about animations or write lists to the log. Slot changes go from the definitions,
 * which supply the names, to the live slot of that name, whose colour is what changes. Nothing is
 * cached, so each call searches again.
 */
#include "toolkit/SkeletonHelpers.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonAnimation.h"

using namespace engine;

namespace {

// Writes only the alpha, so the slot's red, green and blue tint survives hiding and showing.
void setSlotAlpha(SkeletonAnimation* skeleton, const std::string& slotName, float alpha) {
    if (skeleton::Slot* slot = skeleton->findSlot(slotName)) {
        slot->getColor().a = alpha;
    }
}

// Hands out a reference instead of a copy, so it must not be kept beyond the life of the
// skeleton's data.
const std::vector<skeleton::SlotData>& slotDefinitions(SkeletonAnimation* skeleton) {
    return skeleton->getSkeleton()->getData().getSlots();
}

std::string lowerCase(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void HideSlot(SkeletonAnimation* skeleton, const char* slotName) {
    setSlotAlpha(skeleton, slotName, 0.0f);
}

void ShowSlot(SkeletonAnimation* skeleton, const char* slotName) {
    setSlotAlpha(skeleton, slotName, 1.0f);
}

void HideSlotSubStr(SkeletonAnimation* skeleton, const char* text) {
    const auto& slots = slotDefinitions(skeleton);
    for (size_t i = 0; i < slots.size(); ++i) {
        log("Slot %s", slots[i].name.c_str());
        log("Str %s", text);
        // The text "arm" matches "left_arm" but not "Arm". An empty text is found in every name
        // and so hides all slots.
        if (slots[i].name.find(text) != std::string::npos) {
            setSlotAlpha(skeleton, slots[i].name, 0.0f);
            log("Hidden %d", static_cast<int>(i));
        }
    }
}

void ShowSlotSubStr(SkeletonAnimation* skeleton, const char* text) {
    const auto& slots = slotDefinitions(skeleton);
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].name.find(text) != std::string::npos) {
            setSlotAlpha(skeleton, slots[i].name, 1.0f);
            log("show %d", static_cast<int>(i));
        }
    }
}

float GetAnimationDuration(SkeletonAnimation* skeleton, const char* name) {
    for (const skeleton::Animation& animation : skeleton->getAnimations()) {
        if (animation.getName() == name) {
            return animation.getDuration();
        }
    }
    // A caller cannot tell a missing animation from one that really lasts 0 seconds.
    return 0.0f;
}

bool CompareRunningAnimation(SkeletonAnimation* skeleton, const char* name) {
    const skeleton::TrackEntry* entry = skeleton->getCurrent(0);
    // The entry is null when track 0 holds nothing, which counts as not running. Other tracks are
    // not looked at.
    return entry && entry->getAnimation().getName() == name;
}

// Lower case is used only for the comparison; the name comes back as the skeleton spells it. The
// match is on any part of the name, so "Staple" would count as well.
std::string GetRandomTapAnimation(SkeletonAnimation* skeleton) {
    std::vector<std::string> taps;
    for (const skeleton::Animation& animation : skeleton->getAnimations()) {
        if (lowerCase(animation.getName()).find("tap") != std::string::npos) {
            taps.push_back(animation.getName());
        }
    }
    // Also keeps the remainder below from dividing by zero. Callers should check for this text
    // before using the result as an animation name.
    if (taps.empty()) {
        return "NOTFOUND";
    }
    return taps[Random::next() % taps.size()];
}

void PrintAllAnimation(SkeletonAnimation* skeleton) {
    for (const skeleton::Animation& animation : skeleton->getAnimations()) {
        log("%s,%f", animation.getName().c_str(), animation.getDuration());
    }
}

void PrintAllSlots(SkeletonAnimation* skeleton) {
    for (const skeleton::SlotData& slot : slotDefinitions(skeleton)) {
        log("%s", slot.name.c_str());
    }
}

void PrintAllBones(SkeletonAnimation* skeleton) {
    for (const skeleton::BoneData& bone : skeleton->getSkeleton()->getData().getBones()) {
        log("%s", bone.name.c_str());
    }
}

void PrintAllBonesPosition(SkeletonAnimation* skeleton) {
    for (const skeleton::BoneData& definition : skeleton->getSkeleton()->getData().getBones()) {
        // The names come from this same skeleton's data, so the lookup is expected to succeed and
        // the result is used without a null check.
        const skeleton::Bone* bone = skeleton->findBone(definition.name);
        log("X:%f,Y:%f", bone->getWorldX(), bone->getWorldY());
    }
}
