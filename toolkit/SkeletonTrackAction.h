#pragma once

#include <string>

#include "engine/actions/ActionCreate.h"
#include "engine/actions/ActionInterval.h"

namespace engine {
class SkeletonAnimation;
}

// A zero-length action that changes what track 1 of a skeleton plays, at its moment in a
// sequence. It acts in its single update, which a sequence gives it even when it skips past.
template <class Self>
class SkeletonTrackAction : public engine::ActionInterval {
public:
    // The name is copied: a caller's buffer may be gone before the action runs.
    static Self* create(engine::SkeletonAnimation* skeleton, const char* name, bool loop) {
        return engine::createAction<Self>(
            [&](Self& action) { return action.initWithAniamtion(skeleton, name, loop); });
    }

    bool initWithAniamtion(engine::SkeletonAnimation* skeletonNode, const char* animationName,
                           bool loopFlag) {
        initWithDuration(0.0f);
        skeleton = skeletonNode;
        name = animationName;
        loop = loopFlag;
        return true;
    }

protected:
    static constexpr int kTrack = 1;

    engine::SkeletonAnimation* skeleton = nullptr;  // not retained
    std::string name;
    bool loop = false;
};
