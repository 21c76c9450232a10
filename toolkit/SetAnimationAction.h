#pragma once

#include "toolkit/SkeletonTrackAction.h"

// Replaces what plays on track 1 of a skeleton.
class SetAnimationAction : public SkeletonTrackAction<SetAnimationAction> {
public:
    void update(float t) override;
};
