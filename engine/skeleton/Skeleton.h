#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine::skeleton {

// One posable instance of shared skeleton data. Skeleton space has y up; the skeleton's
// position and flips place the root bones in it (a flip mirrors about the skeleton's origin).
class Skeleton {
public:
    // Starts in the setup pose with no skin chosen (attachments come from "default").
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& getSharedData() const { return data_; }

    std::vector<Bone>& getBones() { return bones_; }
    const std::vector<Bone>& getBones() const { return bones_; }
    // In draw order, back to front.
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Chooses the skin by name ("" for none) and looks every slot's attachment up again.
    // False, with nothing changed, for an unknown name.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return skin_; }
    // From the current skin, else from "default"; null when neither has it.
    const RegionAttachment* getAttachment(int slotIndex, const std::string& name) const;
    // An empty name shows nothing. False, with nothing changed, for an unknown slot or an
    // attachment no skin has.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // Sets the name as it is; the slot shows nothing while no skin has it.
    void setAttachment(int slotIndex, const std::string& attachmentName);

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // Multiplies every slot's colour when drawn.
    Color4F& getColor() { return color_; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

    float getX() const { return x_; }
    float getY() const { return y_; }
    void setPosition(float x, float y) {
        x_ = x;
        y_ = y;
    }
    // A flip is a scale of -1 on that axis of skeleton space.
    bool getFlipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool getFlipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    Color4F color_;
    float x_ = 0, y_ = 0;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine::skeleton
