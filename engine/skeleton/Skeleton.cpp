/*
 * Builds posable bones and slots from shared data and ties slot attachments to the chosen skin.
 * Names are resolved through the data to indices, which address the same positions in bones_ and
 * slots_. Attachment changes end in the index form of setAttachment, which stores the name
 * together with the picture getAttachment finds. After the pose, position or a flip changes,
 * updateWorldTransform has to run before world transforms show it.
 */
#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Reserved up front: bones and slots point at their parents and bones inside these vectors.
    bones_.reserve(data_->getBones().size());
    for (const BoneData& boneData : data_->getBones()) {
        // The parent must already be in bones_, so the data has to list parents first; a negative
        // index makes a root bone.
        Bone* parent = boneData.parent >= 0 ? &bones_[boneData.parent] : nullptr;
        bones_.emplace_back(boneData, parent);
    }
    slots_.reserve(data_->getSlots().size());
    for (const SlotData& slotData : data_->getSlots()) {
        slots_.emplace_back(slotData, bones_[slotData.bone]);
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) {
    int index = data_->findBoneIndex(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::findSlot(const std::string& name) {
    int index = data_->findSlotIndex(name);
    return index < 0 ? nullptr : &slots_[index];
}

bool Skeleton::setSkin(const std::string& name) {
    const Skin* skin = nullptr;
    if (!name.empty()) {
        skin = data_->findSkin(name);
        if (!skin) {
            return false;
        }
    }
    // Set before the loop, because setAttachment looks names up through skin_.
    skin_ = skin;
    for (size_t i = 0; i < slots_.size(); ++i) {
        setAttachment(static_cast<int>(i), slots_[i].getAttachmentName());
    }
    return true;
}

const RegionAttachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (skin_) {
        if (const RegionAttachment* found = skin_->getAttachment(slotIndex, name)) {
            return found;
        }
    }
    const Skin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    int index = data_->findSlotIndex(slotName);
    if (index < 0 || (!attachmentName.empty() && !getAttachment(index, attachmentName))) {
        return false;
    }
    setAttachment(index, attachmentName);
    return true;
}

void Skeleton::setAttachment(int slotIndex, const std::string& attachmentName) {
    const RegionAttachment* attachment =
        attachmentName.empty() ? nullptr : getAttachment(slotIndex, attachmentName);
    // The name is stored even when the lookup gives null, so a later setSkin can find a picture
    // for it.
    slots_[slotIndex].setAttachment(attachmentName, attachment);
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : bones_) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].setColor(slots_[i].getData().color);
        setAttachment(static_cast<int>(i), slots_[i].getData().attachment);
    }
}

void Skeleton::updateWorldTransform() {
    // With flipX_ set the first entry is -1, so a root bone at x 10 lands at x_ - 10.
    AffineTransform placement{flipX_ ? -1.0f : 1.0f, 0, 0, flipY_ ? -1.0f : 1.0f, x_, y_};
    // Bones lie parents first, so a parent is updated before its children.
    for (Bone& bone : bones_) {
        bone.updateWorldTransform(placement);
    }
}

}  // namespace engine::skeleton
