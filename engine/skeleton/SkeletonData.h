#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace engine::skeleton {

// Everything read from a skeleton file, shared by every skeleton made from it.
// Bones come parents first; slots in draw order, back to front; the rest in file order.
class SkeletonData {
public:
    void setSize(float width, float height) {
        width_ = width;
        height_ = height;
    }
    float getWidth() const { return width_; }
    float getHeight() const { return height_; }

    void addBone(BoneData bone) { bones_.push_back(std::move(bone)); }
    void addSlot(SlotData slot) { slots_.push_back(std::move(slot)); }
    void addSkin(Skin skin) { skins_.push_back(std::move(skin)); }
    void addAnimation(Animation animation) { animations_.push_back(std::move(animation)); }

    const std::vector<BoneData>& getBones() const { return bones_; }
    const std::vector<SlotData>& getSlots() const { return slots_; }
    const std::vector<Skin>& getSkins() const { return skins_; }
    const std::vector<Animation>& getAnimations() const { return animations_; }

    // Lookups by exact name; the first match wins. Indices are -1 when absent.
    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const BoneData* findBone(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
    // The skin named "default", or null.
    const Skin* getDefaultSkin() const { return findSkin("default"); }

private:
    float width_ = 0, height_ = 0;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
};

}  // namespace engine::skeleton
