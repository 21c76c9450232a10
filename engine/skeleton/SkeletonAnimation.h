#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonRenderPlan.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/sprites/Texture2D.h"

namespace engine {

// A node that plays a skeletal animation. Skeleton space is the node's own space: a bone's
// getWorldX()/getWorldY() are node coordinates, so children placed there follow the bone.
// Every frame (through scheduleUpdate, once the node runs) the animation state advances by
// dt x time scale, poses the skeleton and updates its world transforms.
//
// Rotation: the runtime keeps its angles counter-clockwise (bones, timelines); nodes turn
// clockwise. The one place that converts is toNodeRotation(), used for anything handed to a
// node (and getBoneNodeRotation()).
//
// Drawing: each region attachment is drawn from its atlas page picture (through the texture
// cache, looked up next to the atlas file first). When a page has no picture file, each region
// is drawn as its own placeholder of the region's size, so the parts stay apart. The node's
// displayed colour and opacity multiply the slot colours.
class SkeletonAnimation : public Node {
public:
    using Data = std::shared_ptr<skeleton::SkeletonData>;
    using DataLoader =
        std::function<Data(const std::string& jsonFile, const std::string& atlasFile, float scale)>;
    using Listener = std::function<void(skeleton::TrackEntry*)>;

    // The game's cache of skeleton data; createWithJsonFile asks it first when installed.
    static void setDataLoader(DataLoader loader);
    // Reads both files through the search paths; null (with a log line) on any fault.
    static Data readData(const std::string& jsonFile, const std::string& atlasFile,
                         float scale = 1.0f);

    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile,
                                                 const std::string& atlasFile, float scale = 1.0f);
    static SkeletonAnimation* createWithData(Data data);
    using Node::init;
    bool init(Data data, const std::string& atlasFolder);

    skeleton::TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    skeleton::TrackEntry* addAnimation(int track, const std::string& name, bool loop,
                                       float delay = 0.0f);
    skeleton::TrackEntry* getCurrent(int track = 0) const;
    void clearTracks();
    void clearTrack(int track = 0);

    skeleton::Bone* findBone(const std::string& name);
    skeleton::Slot* findSlot(const std::string& name);
    // False for an unknown skin.
    bool setSkin(const std::string& name);
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // World transforms of the current pose (the per-frame update does it too).
    void updateWorldTransform();

    const skeleton::Animation* findAnimation(const std::string& name) const;
    const std::vector<skeleton::Animation>& getAnimations() const;

    skeleton::Skeleton* getSkeleton() { return skeleton_.get(); }
    skeleton::AnimationState* getState() { return state_.get(); }
    void setTimeScale(float scale) { state_->setTimeScale(scale); }
    float getTimeScale() const { return state_->getTimeScale(); }

    void setStartListener(const Listener& listener);
    void setCompleteListener(const Listener& listener);
    void setEndListener(const Listener& listener);

    // Runtime degrees (counter-clockwise) to node degrees (clockwise).
    static float toNodeRotation(float runtimeDegrees) { return -runtimeDegrees; }
    // The bone's world rotation as a node rotation in this node's space.
    static float getBoneNodeRotation(const skeleton::Bone& bone) {
        return toNodeRotation(bone.getWorldRotationX());
    }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform) override;
    // The box of the drawn regions in the parent's space (a zero box at the position when
    // nothing is drawn).
    Rect getBoundingBox() const override;

    ~SkeletonAnimation() override;

private:
    SkeletonAnimation();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    // The picture and the rectangle of it a quad shows.
    struct Picture {
        Texture2D* texture = nullptr;
        float u = 0, v = 0;
    };
    Picture pictureFor(const skeleton::SkeletonQuad& quad);

    Data data_;
    std::unique_ptr<skeleton::Skeleton> skeleton_;
    std::unique_ptr<skeleton::AnimationState> state_;
    std::string atlasFolder_;
    // Per page: the picture file found for it, "" when there is none (decided once).
    std::unordered_map<std::string, std::string> pageFiles_;
    std::unordered_map<std::string, RefPtr<Texture2D>> pictures_;
};

}  // namespace engine
