/*
 * Finds bones, slots, skins and animations by name, with two shared templates that scan a vector
 * from the front and hand back an index or a pointer.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine::skeleton {

namespace {

// These overloads let the templates read a name from a field or from a getter, whichever the type
// has.
const std::string& nameOf(const BoneData& bone) {
    return bone.name;
}
const std::string& nameOf(const SlotData& slot) {
    return slot.name;
}
const std::string& nameOf(const Skin& skin) {
    return skin.getName();
}
const std::string& nameOf(const Animation& animation) {
    return animation.getName();
}

template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const T& item) { return nameOf(item) == name; });
    // The distance from begin() is the index, so a match on the third item gives 2.
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The pointer leads into the vector itself, so it must not be kept across adding another item of
// that kind.
template <class T>
const T* findByName(const std::vector<T>& items, const std::string& name) {
    int index = indexByName(items, name);
    return index < 0 ? nullptr : &items[index];
}

}  // namespace

int SkeletonData::findBoneIndex(const std::string& name) const {
    return indexByName(bones_, name);
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    return indexByName(slots_, name);
}

const BoneData* SkeletonData::findBone(const std::string& name) const {
    return findByName(bones_, name);
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    return findByName(slots_, name);
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    return findByName(skins_, name);
}

const Animation* SkeletonData::findAnimation(const std::string& name) const {
    return findByName(animations_, name);
}

}  // namespace engine::skeleton
